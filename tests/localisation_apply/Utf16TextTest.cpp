#include <gtest/gtest.h>

#include <string>

#include "localisation/Utf16Text.h"

namespace {

TEST(Utf16TextTest, LengthCountsUtf16Units) {
    const struct {
        std::string_view text;
        std::size_t units;
    } cases[] = {
        {"", 0},
        {"Play", 4},
        {"Następny poziom", 15},  // two-byte letters are one unit each
        {"Настройки", 9},
        {"次のレベル", 5},  // three-byte characters, one unit each
        {"a\xF0\x9F\x98\x80"
         "b",
         4},  // outside the basic plane: a surrogate pair
        {"a\xFF"
         "b",
         3},               // a stray byte counts as one unit
        {"a\xE3\x81", 3},  // a truncated sequence: one unit per byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(Utf16Text::Length(c.text), c.units);
    }
}

TEST(Utf16TextTest, PrefixKeepsWholeCharacters) {
    const std::string smile = "\xF0\x9F\x98\x80";
    const struct {
        std::string text;
        std::size_t units;
        std::string prefix;
    } cases[] = {
        {"Play", 2, "Pl"},
        {"Play", 9, "Play"},
        {"Play", 0, ""},
        {"Następny", 4, "Nast"},
        {"Następny", 5, "Nastę"},
        {"次のレベル", 2, "次の"},
        {"a" + smile + "b", 3, "a" + smile},
        {"a" + smile + "b", 2, "a"},  // the pair is never split
        {smile + smile, 3, smile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.units));
        EXPECT_EQ(Utf16Text::Prefix(c.text, c.units), c.prefix);
    }
}

}  // namespace
