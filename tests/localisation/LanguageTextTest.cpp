/*
 * Pins down three string conversions of LanguageText with tables of input and expected output. Raw
 * literals hold a backslash followed by a letter, while ordinary literals hold real line breaks
 * and tabs; both kinds appear because each conversion must touch one and leave the other alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "localisation/LanguageText.h"

namespace {

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(LanguageTextTest, CleanValueReplacesOnlyEscapedQuotesAndTheAmpersandEntity) {
    const TextCase cases[] = {
        {R"(a \"b\" c)", R"(a "b" c)"},
        {R"(don\'t)", "don't"},
        {"R&amp;D", "R&D"},
        {"&amp;amp;", "&amp;"},  // one pass, not repeated
        {R"(\\")", R"(\")"},     // the second backslash and the quote form the pair
        {R"(line\nnext)", R"(line\nnext)"},
        {"keep\nreal\tbreaks", "keep\nreal\tbreaks"},
        {"&lt;b&gt;", "&lt;b&gt;"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageText::CleanValue(c.input), c.expected) << c.input;
    }
}

// Each escape gives its own tag, so \r\n becomes two. In \\n the second backslash pairs with the n
// and the first one stays; a backslash at the very end has no partner and stays too.
TEST(LanguageTextTest, TurnSlashToBrReplacesBackslashEscapesOfLineBreaks) {
    const TextCase cases[] = {
        {R"(one\ntwo)", "one<br>two"},  {R"(one\rtwo)", "one<br>two"},
        {R"(a\r\nb)", "a<br><br>b"},    {R"(tab\tstays)", R"(tab\tstays)"},
        {R"(end\)", R"(end\)"},         {R"(\\n)", R"(\<br>)"},
        {"real\nbreak", "real\nbreak"}, {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageText::TurnSlashToBr(c.input), c.expected) << c.input;
    }
}

TEST(LanguageTextTest, TurnNewLineToBrReplacesEveryLineFeed) {
    const TextCase cases[] = {
        {"a\nb\n\nc", "a<br>b<br><br>c"},
        {"\n", "<br>"},
        {R"(a\nb)", R"(a\nb)"},
        {"none", "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageText::TurnNewLineToBr(c.input), c.expected) << c.input;
    }
}

}  // namespace
