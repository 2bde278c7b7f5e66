/*
 * Feeds the same XML texts to the small and the standard reader and compares the entries and
 * problems each returns with written-down expectations. A table of cases drives one parameterised
 * test, and its rows carry a separate list per reader because the two give different entries for
 * some inputs. Entries and problems come back in one result, so what was read before a fault can
 * be checked along with the fault itself. Two plain tests at the end cover problems whose message
 * carries a line number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localisation/SmallXmlReader.h"
#include "localisation/StandardXmlReader.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Copies key and value into plain pairs, so that results can be compared with a braced list in one
// EXPECT_EQ. Order and duplicates are kept, which makes document order part of each check.
Entries EntriesOf(const LanguageFileContent& content) {
    Entries entries;
    for (const auto& entry : content.entries) {
        entries.emplace_back(entry.key, entry.value);
    }
    return entries;
}

struct ReaderCase {
    const char* what;
    std::string xml;
    Entries small;     // what the small reader yields
    Entries standard;  // what the standard reader yields
    bool faulty;       // both readers report a problem
};

// Rows with equal lists pin behaviour the readers share, rows with different lists pin where they
// part. For the nested group, the small reader yields g with the inner markup as its text, while
// the standard reader passes over item and group and yields only deep. For the mismatched end tag,
// the small reader drops b and the standard one keeps it.
const ReaderCase CASES[] = {
    {"entries in document order, declaration and comments skipped",
     "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- menu -->\n<resources>\n"
     "  <string name=\"play\">Play</string>\n  <!-- <string name=\"x\">no</string> -->\n"
     "  <string name='about'>About</string>\n</resources>\n",
     {{"play", "Play"}, {"about", "About"}},
     {{"play", "Play"}, {"about", "About"}},
     false},
    {"escaped quotes and the ampersand entity are cleaned by both",
     R"(<r><string name="q">Say \"hi\" &amp; don\'t</string></r>)",
     {{"q", "Say \"hi\" & don't"}},
     {{"q", "Say \"hi\" & don't"}},
     false},
    {"other entities stay as written only with the small reader",
     R"(<r><string name="lt">a &lt; b &gt; c &#65;</string></r>)",
     {{"lt", "a &lt; b &gt; c &#65;"}},
     {{"lt", "a < b > c A"}},
     false},
    {"a backslash-n stays two characters and real line breaks stay",
     "<r><string name=\"n\">one\\ntwo\nthree</string></r>",
     {{"n", "one\\ntwo\nthree"}},
     {{"n", "one\\ntwo\nthree"}},
     false},
    {"placeholders and surrounding spaces are kept",
     R"(<r><string name="f"> {0} from {1} </string></r>)",
     {{"f", " {0} from {1} "}},
     {{"f", " {0} from {1} "}},
     false},
    {"empty elements give empty texts",
     R"(<r><string name="a"/><string name="b"></string></r>)",
     {{"a", ""}, {"b", ""}},
     {{"a", ""}, {"b", ""}},
     false},
    {"the small reader takes any child, the standard one only string elements at any depth",
     R"(<r><item name="i">I</item><group name="g"><string name="deep">D</string></group></r>)",
     {{"i", "I"}, {"g", R"(<string name="deep">D</string>)"}},
     {{"deep", "D"}},
     false},
    {"text outside entries is ignored",
     R"(<r>stray<string name="a">A</string>tail</r>)",
     {{"a", "A"}},
     {{"a", "A"}},
     false},
    {"non-ASCII text passes through",
     "<r><string name=\"ru\">русский 日本語 한국어</string></r>",
     {{"ru", "русский 日本語 한국어"}},
     {{"ru", "русский 日本語 한국어"}},
     false},
    {"an unclosed root keeps the entries before the fault",
     R"(<r><string name="a">A</string><string name="b">B</string>)",
     {{"a", "A"}, {"b", "B"}},
     {{"a", "A"}, {"b", "B"}},
     true},
    {"a mismatched end tag keeps the entries before the fault",
     R"(<r><string name="a">A</string><string name="b">B</strin></r>)",
     {{"a", "A"}},
     {{"a", "A"}, {"b", "B"}},
     true},
    {"no XML at all", "just some text", {}, {}, true},
    {"an empty file", "", {}, {}, true},
};

class LanguageFileReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(LanguageFileReaderTest, ReadsEntriesAndReportsFaults) {
    const ReaderCase& c = GetParam();
    const LanguageFileContent small = SmallXmlReader::Read(c.xml);
    const LanguageFileContent standard = StandardXmlReader::Read(c.xml);
    EXPECT_EQ(EntriesOf(small), c.small);
    EXPECT_EQ(EntriesOf(standard), c.standard);
    EXPECT_EQ(!small.problems.empty(), c.faulty);
    EXPECT_EQ(!standard.problems.empty(), c.faulty);
    // No row has an entry without a name, so a problem of the small reader here must be about
    // well-formedness. The standard reader's wording is left open.
    for (const auto& problem : small.problems) {
        EXPECT_TRUE(problem.starts_with("not well-formed XML at line ")) << problem;
    }
}

// Test names come from the row index, as the descriptions hold spaces and commas that a test name
// can't have.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageFileReaderTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(LanguageFileFaultTest, AnEntryWithoutNameIsReportedWithItsLineAndSkipped) {
    const std::string xml =
        "<r>\n<string name=\"a\">A</string>\n<string>lost</string>\n<string "
        "name=\"b\">B</string>\n</r>";
    for (const LanguageFileContent& content :
         {SmallXmlReader::Read(xml), StandardXmlReader::Read(xml)}) {
        EXPECT_EQ(EntriesOf(content), (Entries{{"a", "A"}, {"b", "B"}}));
        ASSERT_EQ(content.problems.size(), 1u);
        EXPECT_EQ(content.problems[0], "entry without a name attribute at line 3");
    }
}

TEST(LanguageFileFaultTest, FaultMessagesNameTheLine) {
    const std::string xml = "<r>\n<string name=\"a\">A</string>\n<string name=\"b>B</string>\n";
    const LanguageFileContent small = SmallXmlReader::Read(xml);
    ASSERT_EQ(small.problems.size(), 1u);
    EXPECT_EQ(small.problems[0],
              "not well-formed XML at line 3: unterminated value of attribute name");
    EXPECT_EQ(EntriesOf(small), (Entries{{"a", "A"}}));
}

}  // namespace
