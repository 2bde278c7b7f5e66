/*
 * Builds the URI byte by byte, so UTF-8 names are escaped one byte at a time.
 */
#include "engine/platform/detail/SqliteUri.h"

#include <cctype>

namespace engine::detail {

std::string ImmutableSqliteUri(const std::filesystem::path& path) {
    constexpr const char* HEX = "0123456789ABCDEF";
    std::string uri = "file:";
    // unsigned char keeps bytes from 0x80 up valid for isalnum and for indexing HEX; a space,
    // 0x20, becomes "%20".
    for (const unsigned char byte : path.string()) {
        if (std::isalnum(byte) != 0 || byte == '/' || byte == '-' || byte == '_' || byte == '.' ||
            byte == '~') {
            uri += static_cast<char>(byte);
        } else {
            uri += '%';
            uri += HEX[byte >> 4];
            uri += HEX[byte & 0xf];
        }
    }
    return uri + "?immutable=1";
}

}  // namespace engine::detail
