#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::detail {

// One decoded code point and where its bytes are in the source text.
struct CodePoint {
    char32_t value = 0;
    std::uint32_t byteOffset = 0;
    std::uint32_t byteLength = 0;
};

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Decodes UTF-8; a malformed or truncated sequence becomes one U+FFFD per bad byte, so a broken
// text still lays out.
std::vector<CodePoint> DecodeUtf8(std::string_view text);

}  // namespace engine::detail
