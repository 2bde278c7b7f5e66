#pragma once
// Text helpers of the language files: the cleaning every value gets after reading, and the two
// conversions to "<br>" line breaks that rich-text labels understand.

#include <cstddef>
#include <string>
#include <string_view>

class LanguageText {
public:
    // \" -> ", then \' -> ', then &amp; -> &, each a single left-to-right pass. Nothing else:
    // a backslash before "n" stays two characters, real line breaks stay.
    static std::string CleanValue(std::string_view value);

    // Each backslash followed by 'n' or 'r' becomes "<br>"; a trailing backslash is kept.
    static std::string TurnSlashToBr(std::string_view value);

    // Each line feed becomes "<br>".
    static std::string TurnNewLineToBr(std::string_view value);

    // 1-based line of the byte at offset, for fault messages.
    static int LineAt(std::string_view text, std::size_t offset);
};
