// A broken source is refused: non-zero exit, a message naming file, line and field, and no
// database file left behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/QuotedText.h"
#include "tests/tools/DbGenTestSupport.h"
#include "tools/dbgen/Generator.h"

namespace Kestrova::DbGen {
namespace {

using ::testing::HasSubstr;
using Testing::TempFolder;

// One edit of the valid source and the error it must bring. The edit hits the first place where
// search occurs, so search needs enough context to pick the intended row: "3\tsv\t" rather than
// "sv".
struct BrokenCase {
    const char* label;
    const char* file;      // source file to change
    const char* search;    // text replaced in it (empty: the file is removed)
    const char* replace;   // its replacement
    const char* expected;  // "file:line: field: message" as printed, without the folder
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.label << ": " << c.file << ": " << test_support::Quoted(c.search) << " -> "
        << test_support::Quoted(c.replace);
}

// Line numbers: persons.tsv rows start on line 2; names.tsv rows for person 1 on lines 2-15,
// person 2 on 16-29 (en, pl, de, fr, it, es, pt, ru, ko, ja, nl, sv, tr, zh).
const BrokenCase BROKEN_CASES[] = {
    {"MissingKoreanName", "names.tsv", "2\tko\tBea_한\t", "2\tko\t\t",
     "names.tsv:24: name_ko: missing"},
    {"MissingChinesePage", "names.tsv", "\tzh.wikipedia.org/wiki/Cyd\t", "\t\t",
     "names.tsv:43: site_zh: missing"},
    {"MissingSwedishRow", "names.tsv",
     "1\tsv\tAda_Lovelace_sv\tsv.wikipedia.org/wiki/Ada_Lovelace\t\n", "",
     "persons.tsv:2: name_sv, site_sv: missing: names.tsv has no row for person 1 in sv"},
    {"NameWithSpaces", "names.tsv", "1\tpl\tAda_Lovelace_pl", "1\tpl\tAda Lovelace",
     "names.tsv:3: name_pl: words must be joined by '_'"},
    {"PageWithScheme", "names.tsv", "\tde.wikipedia.org/wiki/Bea",
     "\thttps://de.wikipedia.org/wiki/Bea",
     "names.tsv:18: site_de: must be host/path without scheme or spaces"},
    {"UnknownLanguage", "names.tsv", "3\tsv\t", "3\tsw\t",
     "names.tsv:41: lang: unknown language 'sw'"},
    {"SecondRowForLanguage", "names.tsv", "3\tsv\t", "3\ttr\t",
     "names.tsv:42: lang: second row for person 3 in tr, first on line 41"},
    {"NameOfUnknownPerson", "names.tsv", "3\tzh\t", "4\tzh\t",
     "names.tsv:43: person: unknown person 4"},
    {"UnknownNoteMark", "names.tsv", "Cyd\t\n", "Cyd\tcheck\n",
     "names.tsv:30: note: unknown mark 'check' (known: en-page, review)"},
    {"UnknownCategory", "persons.tsv", "male\t2\t", "male\t9\t",
     "persons.tsv:4: category: unknown category 9"},
    {"DuplicatePersonId", "persons.tsv", "3\tcyd\t", "1\tcyd\t",
     "persons.tsv:4: id: duplicate id 1, first used on line 2"},
    {"DuplicateCategoryId", "categories.tsv", "2\tSecond", "1\tSecond",
     "categories.tsv:3: id: duplicate id 1, first used on line 2"},
    {"ImageDiffersOnlyByCase", "persons.tsv", "bea.jpeg", "Ada.jpg",
     "persons.tsv:3: image: 'Ada.jpg' differs only by case from 'ada.png' on line 2"},
    {"ImageSameAfterExtension", "persons.tsv", "\tcyd\t", "\tada.jpeg\t",
     "persons.tsv:4: image: 'ada.jpeg' names the same portrait as 'ada.png' on line 2"},
    {"ImageWithPath", "persons.tsv", "\tcyd\t", "\t../cyd.png\t",
     "persons.tsv:4: image: '../cyd.png' is not a plain file name"},
    {"UnknownSex", "persons.tsv", "\tmale\t", "\tm\t",
     "persons.tsv:4: sex: 'm' is neither 'male' nor 'female'"},
    {"IdNotANumber", "persons.tsv", "2\tbea", "2b\tbea",
     "persons.tsv:3: id: '2b' is not a positive 32-bit integer"},
    {"IdTooLarge", "persons.tsv", "2\tbea", "2147483648\tbea",
     "persons.tsv:3: id: '2147483648' is not a positive 32-bit integer"},
    {"TooManyFields", "categories.tsv", "easy\n", "easy\tmore\n",
     "categories.tsv:2: has 4 fields, the header names 3"},
    {"ColumnMissingFromHeader", "persons.tsv", "\tcategory\t", "\t",
     "persons.tsv:1: category: column missing from the header"},
    {"CreditColumnInPersons", "persons.tsv", "\tdates\n", "\tdates\tauthor\n",
     "persons.tsv:1: author: unknown column in the header"},
    {"UnknownColumnInHeader", "categories.tsv", "\ttheme", "\ttopic",
     "categories.tsv:1: topic: unknown column in the header"},
    {"MissingFile", "names.tsv", "", "", "names.tsv: cannot open the file"},
};

class BrokenSourceTest : public ::testing::TestWithParam<BrokenCase> {};

// Applies one case to an in-memory copy of the valid source, writes it out and runs the generator
// on it. The exit status, the message and the absent output are checked separately, so one failure
// does not hide the others.
TEST_P(BrokenSourceTest, IsRefusedWithFileLineAndField) {
    const BrokenCase& broken = GetParam();
    TempFolder folder;
    auto files = Testing::ValidSourceFiles();
    // at() throws when a case names a file the valid source does not have. The reference dangles
    // once the entry is erased, so the branch that erases must not use it afterwards.
    std::string& text = files.at(broken.file);
    if (std::string(broken.search).empty()) {
        files.erase(broken.file);
    } else {
        const std::size_t at = text.find(broken.search);
        // Stops the case when the valid source has changed and the text is gone; otherwise the
        // generator would run on an unbroken source and the failure would mislead.
        ASSERT_NE(at, std::string::npos) << "case does not apply: " << broken.search;
        // The length is in bytes, as find and replace need: "2\tko\tBea_한\t" has 11 characters but
        // 13 bytes in UTF-8.
        text.replace(at, std::string(broken.search).size(), broken.replace);
    }
    Testing::WriteSource(folder, files);
    GeneratorOptions options;
    options.source = folder.path();
    options.output = folder.path() / "out.sqlite";
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(Generator::Run(options, out, err), Generator::EXIT_REFUSED);

    // Gives, for example, "error: <folder>/names.tsv:24: name_ko: missing".
    const std::string expected = "error: " + (folder.path() / broken.expected).string();
    // A substring is enough, since one edit can break more than one rule: turning "3\tzh\t" into
    // "4\tzh\t" names an unknown person and also takes away person 3's Chinese row.
    EXPECT_THAT(err.str(), HasSubstr(expected));
    EXPECT_THAT(err.str(), HasSubstr("no database written"));
    EXPECT_FALSE(std::filesystem::exists(options.output));
    // A partial file under the .part name counts as left behind too.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.sqlite.part"));
}

// The label becomes part of the test name, so labels must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenSourceTest, ::testing::ValuesIn(BROKEN_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

// The refused lists lack --output altogether, give it without a value, or add an unknown option to
// an otherwise complete list. Each must also print the usage text.
TEST(GeneratorArgumentsTest, RejectsUnknownAndIncompleteArguments) {
    const std::vector<std::vector<std::string_view>> bad = {
        {"--source", "a"},
        {"--source", "a", "--output"},
        {"--source", "a", "--output", "b", "--colour", "red"},
    };
    for (const auto& args : bad) {
        std::ostringstream err;
        EXPECT_FALSE(Generator::ParseArguments(args, err).has_value());
        EXPECT_THAT(err.str(), HasSubstr("usage: kestrova_dbgen"));
    }
    std::ostringstream err;
    // The order differs from the lists above, and --strict, which has no value, stands before
    // --portraits: a parser that took the next word as its value would lose the portraits option.
    const std::vector<std::string_view> good = {"--output",    "o", "--source",     "s", "--strict",
                                                "--portraits", "p", "--db-version", "7"};
    const auto options = Generator::ParseArguments(good, err);
    // Must be an ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->source, "s");
    EXPECT_EQ(options->output, "o");
    EXPECT_EQ(options->portraits, std::filesystem::path("p"));
    EXPECT_EQ(options->version, "7");
    EXPECT_TRUE(options->strict);
}

}  // namespace
}  // namespace Kestrova::DbGen
