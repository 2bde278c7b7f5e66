#pragma once
// Lengths and prefixes of UTF-8 texts counted in UTF-16 units, the unit in which label texts are
// shortened. A prefix never ends inside a surrogate pair: a cut that would split one leaves the
// whole character out, so a shortened text stays valid in every language.

#include <cstddef>
#include <string>
#include <string_view>

class Utf16Text {
public:
    // UTF-16 units of the text; a byte that is no valid UTF-8 counts as one unit.
    static std::size_t Length(std::string_view utf8);
    // The longest whole-character start of the text of at most `units` UTF-16 units.
    static std::string Prefix(std::string_view utf8, std::size_t units);
};
