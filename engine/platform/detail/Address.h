#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::detail {

// "scheme:" as in RFC 3986: a letter, then letters, digits, '+', '-', '.'.
bool HasScheme(std::string_view url);

// "%XX" escapes decoded; nullopt for a '%' without two hex digits after it.
std::optional<std::string> PercentDecoded(std::string_view text);

// The decoded path of "file:///abs/path" or "file://localhost/abs/path"; nullopt with the
// reason in `error` for another scheme, no absolute path, a bad escape or an escaped NUL.
std::optional<std::string> LocalFilePath(std::string_view url, std::string& error);

}  // namespace engine::detail
