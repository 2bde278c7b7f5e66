#include "engine/platform/PercentEncoding.h"

namespace engine {

namespace {

constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

// By byte value, not by locale: std::isalnum would keep other bytes in some locales.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (IsUnreserved(byte)) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += HEX_DIGITS[byte >> 4];
            encoded += HEX_DIGITS[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace engine
