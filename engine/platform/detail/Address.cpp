#include "engine/platform/detail/Address.h"

#include <cctype>
#include <charconv>

namespace engine::detail {

namespace {

constexpr std::string_view FILE_SCHEME = "file://";
constexpr std::string_view LOCAL_HOST = "localhost";

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

bool HasScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    // An empty address has no colon, so the first test also guarantees that url[0] exists.
    if (colon == std::string_view::npos || colon == 0 ||
        std::isalpha(static_cast<unsigned char>(url[0])) == 0) {
        return false;
    }
    for (const char c : url.substr(0, colon)) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) == 0 && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two hex digits exactly: from_chars alone would also take a sign or stop after one.
        if (i + 2 >= text.size() || !IsHexDigit(text[i + 1]) || !IsHexDigit(text[i + 2])) {
            return std::nullopt;
        }
        unsigned value = 0;
        std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        out += static_cast<char>(value);
        // With the loop's own ++i this passes all three characters. Output is not scanned again,
        // so "%2541" gives "%41".
        i += 2;
    }
    return out;
}

std::optional<std::string> LocalFilePath(std::string_view url, std::string& error) {
    if (url.substr(0, FILE_SCHEME.size()) != FILE_SCHEME) {
        const std::size_t colon = url.find(':');
        const std::string scheme(colon == std::string_view::npos ? url : url.substr(0, colon));
        error = "WebRequest: \"" + scheme +
                "\" addresses are not supported (no network); only file:// is";
        return std::nullopt;
    }
    std::string_view rest = url.substr(FILE_SCHEME.size());
    if (rest.substr(0, LOCAL_HOST.size()) == LOCAL_HOST) {
        rest.remove_prefix(LOCAL_HOST.size());
    }
    // Refuses another host, and also "localhostx/a", where "x/a" is left after the prefix.
    if (rest.empty() || rest.front() != '/') {
        error = "WebRequest: \"" + std::string(url) + "\" does not name a local file";
        return std::nullopt;
    }
    std::optional<std::string> path = PercentDecoded(rest);
    // A NUL from "%00" would cut the path short in C calls that take it.
    if (!path || path->find('\0') != std::string::npos) {
        error = "WebRequest: \"" + std::string(url) + "\" has a bad % escape";
        return std::nullopt;
    }
    return path;
}

}  // namespace engine::detail
