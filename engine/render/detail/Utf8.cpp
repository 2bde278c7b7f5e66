/*
 * Decodes UTF-8 into code points that remember their bytes. The lead byte gives the length and the
 * smallest value allowed, and the following bytes add six bits each. The entries cover the text in
 * order without gaps or overlaps, malformed bytes included, so callers can slice it by their
 * offsets.
 */
#include "engine/render/detail/Utf8.h"

namespace engine::detail {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::vector<CodePoint> DecodeUtf8(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::uint32_t length = 0;
        char32_t value = 0;
        // Rejects overlong forms: C0 AF would decode to 0x2F, below the 0x80 that two bytes
        // require.
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            minimum = 0x10000;
        }
        // Length is still 0 for a stray continuation byte. The bounds test comes first, so the
        // loop doesn't read past the end.
        bool valid = length > 0 && i + length <= text.size();
        for (std::uint32_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = IsContinuation(byte);
            value = (value << 6) | (byte & 0x3F);
        }
        valid =
            valid && value >= minimum && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        if (!valid) {
            // Moves on by one byte only: E3 81 followed by 'A' gives two replacements and then
            // 'A'.
            out.push_back({REPLACEMENT_CHARACTER, static_cast<std::uint32_t>(i), 1});
            ++i;
            continue;
        }
        out.push_back({value, static_cast<std::uint32_t>(i), length});
        i += length;
    }
    return out;
}

}  // namespace engine::detail
