/*
 * Walks UTF-8 text one character at a time while counting the units it would take in UTF-16.
 * Length and Prefix both step through CharacterAt, so their counts agree, even on malformed bytes.
 */
#include "localisation/Utf16Text.h"

namespace {

struct Character {
    std::size_t bytes = 1;
    std::size_t units = 1;
};

bool IsContinuation(unsigned char byte) {
    // Continuation bytes have 10 as their top two bits.
    return (byte & 0xC0u) == 0x80u;
}

// The character that starts at `offset`; a malformed sequence is one byte of one unit.
Character CharacterAt(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t bytes = 1;
    if (lead >= 0xF0u && lead <= 0xF4u) {
        bytes = 4;
    } else if (lead >= 0xE0u) {
        // Lead bytes above 0xF4 also arrive here and count as malformed.
        bytes = lead <= 0xEFu ? 3 : 1;
    } else if (lead >= 0xC2u) {
        bytes = 2;
    }
    // Covers stray bytes and sequences cut off by the end of the text, before the loop could read
    // past it.
    if (bytes == 1 || offset + bytes > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < bytes; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[offset + i]))) {
            return {};
        }
    }
    // Four-byte sequences lie outside the basic plane: a surrogate pair in UTF-16.
    return {bytes, bytes == 4 ? std::size_t{2} : std::size_t{1}};
}

}  // namespace

std::size_t Utf16Text::Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < utf8.size();) {
        const Character c = CharacterAt(utf8, offset);
        units += c.units;
        offset += c.bytes;
    }
    return units;
}

std::string Utf16Text::Prefix(std::string_view utf8, std::size_t units) {
    std::size_t offset = 0;
    std::size_t taken = 0;
    while (offset < utf8.size()) {
        const Character c = CharacterAt(utf8, offset);
        // For "a" plus a four-byte character, a limit of 2 returns just "a", since 1 + 2 exceeds
        // it.
        if (taken + c.units > units) {
            break;
        }
        taken += c.units;
        offset += c.bytes;
    }
    return std::string(utf8.substr(0, offset));
}
