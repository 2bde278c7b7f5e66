// The written database: the schema the game relies on, the rows of a valid source, and the
// activePerson flag taken from the portraits the build ships.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/QuotedText.h"
#include "tests/tools/DbGenTestSupport.h"
#include "tools/dbgen/Generator.h"
#include "tools/dbgen/Languages.h"

namespace Kestrova::DbGen {
namespace {

using test_support::AllActivePeopleQuery;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::Query;
using Testing::TempFolder;
using Rows = std::vector<std::vector<std::string>>;

// Runs the generator on a source in a temporary folder and reads back the database it wrote.
// GoogleTest builds a new object for each test, so tests share no files or streams, but several
// Generate calls within one test share the output path and both streams. The order is WriteSource,
// then Generate, then the queries, since Active reads options.output, which Generate sets.
class GeneratedDatabaseTest : public ::testing::Test {
protected:
    // Returns the generator's exit status. The options are set afresh on each call, so a second
    // call in the same test differs from the first just by its arguments. No portraits (nullopt)
    // is a different case from a folder that does not exist.
    int Generate(std::optional<std::filesystem::path> portraits = std::nullopt,
                 bool strict = false) {
        options.source = folder.path() / "source";
        options.output = folder.path() / "out" / "quizdatabase.sqlite";
        options.portraits = std::move(portraits);
        // Named explicitly because the portrait folders of these tests hold no manifest.
        // PortraitPackTest leaves this option unset, and the manifest in its pack is used.
        options.manifest = folder.path() / "source" / "manifest.tsv";
        options.version = "3.1";
        options.strict = strict;
        return Generator::Run(options, out, err);
    }
    void WriteSource(const std::map<std::string, std::string>& files) {
        Testing::WriteSource(folder, files, "source");
    }
    // Ordered by id so that ElementsAre can compare by position; the flag arrives as the text "0"
    // or "1".
    Rows Active() const {
        return Query(options.output, "SELECT id, activePerson FROM person ORDER BY id");
    }

    TempFolder folder;
    GeneratorOptions options;
    std::ostringstream out;
    // Text from every run in a test collects here, so a test that checks two runs has to empty it
    // in between.
    std::ostringstream err;
};

// One column and the type it must be declared with.
struct ColumnCase {
    const char* table;
    const char* column;
    const char* type;
};

// Of the language columns only samples are listed, to check their type; the test below goes
// through every language code to check that the columns exist.
const ColumnCase SCHEMA[] = {
    {"person", "id", "INTEGER"},
    {"person", "name_en", "TEXT"},
    {"person", "name_zh", "TEXT"},
    {"person", "img_id", "INTEGER"},
    {"person", "category_id", "INTEGER"},
    {"person", "website_id", "INTEGER"},
    {"person", "activePerson", "INTEGER"},
    {"person", "description_id", "INTEGER"},
    {"person", "gender_id", "INTEGER"},
    {"corr_images", "_id", "INTEGER"},
    {"corr_images", "correct_img", "TEXT"},
    {"corr_images", "license_id", "INTEGER"},
    {"corr_images", "author", "TEXT"},
    {"corr_images", "source_link", "TEXT"},
    {"corr_images", "license_basis", "TEXT"},
    {"licenses", "_id", "INTEGER"},
    {"licenses", "licenseName", "TEXT"},
    {"licenses", "licenseSite", "TEXT"},
    {"wiki_website", "_id", "INTEGER"},
    {"wiki_website", "site_en", "TEXT"},
    {"wiki_website", "site_tr", "TEXT"},
    {"db_info", "_id", "INTEGER"},
    {"db_info", "version", "TEXT"},
    {"hints", "_id", "INTEGER"},
    {"hints", "first_hint", "TEXT"},
    {"hints", "second_hint", "TEXT"},
    {"hints", "third_hint", "TEXT"},
    {"hints", "person_id", "INTEGER"},
    {"description", "_id", "INTEGER"},
    {"description", "content", "TEXT"},
    {"description", "dates", "TEXT"},
    {"description", "short_content", "TEXT"},
    {"category", "_id", "INTEGER"},
    {"category", "name", "TEXT"},
    {"gender", "_id", "INTEGER"},
    {"gender", "gender_name", "TEXT"},
};

TEST_F(GeneratedDatabaseTest, HasEveryTableAndColumnTheGameKnows) {
    WriteSource(Testing::ValidSourceFiles());
    ASSERT_EQ(Generate(), Generator::EXIT_WRITTEN) << err.str();
    for (const ColumnCase& c : SCHEMA) {
        const Rows type =
            Query(options.output, "SELECT type FROM pragma_table_info('" + std::string(c.table) +
                                      "') WHERE name = '" + c.column + "'");
        EXPECT_THAT(type, ElementsAre(ElementsAre(c.type))) << c.table << "." << c.column;
    }
    // SQLite refuses a query on a missing column, so three rows show both that the column exists
    // and that each of the three persons has its row.
    for (const std::string_view code : LANGUAGE_CODES) {
        const std::string lang(code);
        EXPECT_EQ(Query(options.output, "SELECT name_" + lang + " FROM person").size(), 3u);
        EXPECT_EQ(Query(options.output, "SELECT site_" + lang + " FROM wiki_website").size(), 3u);
    }
}

// Runs the query text of the game against a generated file, first for the content of the columns,
// then with the endings that pick questions and wrong answers, and last follows the links between
// the tables.
TEST_F(GeneratedDatabaseTest, GameQueriesReadTheSourceRows) {
    WriteSource(Testing::ValidSourceFiles());
    ASSERT_EQ(Generate(), Generator::EXIT_WRITTEN) << err.str();

    // The query ends in a space, so the ordering can be appended directly. Its inner joins drop a
    // person without image, page or licence, so three rows also show that these links hold.
    const Rows english = Query(options.output, AllActivePeopleQuery("en") + "ORDER BY person.id");
    // An ASSERT, since the rows are indexed next.
    ASSERT_EQ(english.size(), 3u);
    EXPECT_THAT(english[0],
                ElementsAre("1", "Ada_Lovelace_en", "ada.png", "en.wikipedia.org/wiki/Ada_Lovelace",
                            "Ann Author", "src.example/1", "Public Domain", "https://pd.example/"));
    EXPECT_THAT(english[1],
                ElementsAre("2", "Bea_en", "bea.jpeg", "en.wikipedia.org/wiki/Bea", "Bob Author",
                            "src.example/2", "CC BY 2.0", "https://by.example/"));
    const Rows polish = Query(options.output, AllActivePeopleQuery("pl") + "ORDER BY person.id");
    ASSERT_EQ(polish.size(), 3u);
    // Row 2 is person 3. Column 1 is the name and column 3 the page, after the id and the image.
    EXPECT_EQ(polish[2][1], "Cyd_pl");
    EXPECT_EQ(polish[2][3], "pl.wikipedia.org/wiki/Cyd");

    // Level 1 draws from category 1 only; the game's trailing pieces have no space before ORDER.
    const Rows level1 = Query(options.output, AllActivePeopleQuery("en") +
                                                  "AND person.category_id LIKE (1)ORDER BY "
                                                  "RANDOM() LIMIT 10");
    // Persons 1 and 2 are in category 1 and person 3 is in category 2, so two rows come back, well
    // below the limit of 10.
    EXPECT_EQ(level1.size(), 2u);
    const Rows wrong = Query(options.output, AllActivePeopleQuery("en") +
                                                 "AND person.id NOT LIKE (2)ORDER BY RANDOM() "
                                                 "LIMIT 5");
    // Leaving out person 2 leaves 1 and 3. RANDOM() mixes the order, so the rows are checked by
    // count and by id instead of by position.
    EXPECT_EQ(wrong.size(), 2u);
    for (const auto& row : wrong) {
        EXPECT_NE(row[0], "2");
    }
    EXPECT_THAT(Query(options.output, "SELECT version FROM db_info "),
                ElementsAre(ElementsAre("3.1")));
    // Each licence once; the basis of a public-domain licence stays with the portrait.
    EXPECT_THAT(Query(options.output, "SELECT _id, licenseName FROM licenses ORDER BY _id"),
                ElementsAre(ElementsAre("1", "CC BY 2.0"), ElementsAre("2", "Public Domain")));
    // Person 1's portrait points at licence 2 and the other two at licence 1, so licence ids do
    // not follow the order of first use. A portrait without a basis stores NULL rather than empty
    // text.
    EXPECT_THAT(Query(options.output,
                      "SELECT license_id, license_basis FROM corr_images ORDER BY "
                      "_id"),
                ElementsAre(ElementsAre("2", "painting dated 1836"), ElementsAre("1", "NULL"),
                            ElementsAre("1", "NULL")));
    // Follows each id column of person to its own table: a wrong link would lose a row or swap its
    // text. Empty dates are stored as NULL.
    EXPECT_THAT(Query(options.output,
                      "SELECT p.id, g.gender_name, c.name, d.dates FROM person p "
                      "JOIN gender g ON p.gender_id = g._id JOIN category c ON "
                      "p.category_id = c._id JOIN description d ON "
                      "p.description_id = d._id ORDER BY p.id"),
                ElementsAre(ElementsAre("1", "female", "First", "1815–1852"),
                            ElementsAre("2", "female", "First", "NULL"),
                            ElementsAre("3", "male", "Second", "NULL")));
}

// The three files cover an exact name, another extension and another case, and must give the flags
// 1, 1 and 0.
TEST_F(GeneratedDatabaseTest, PersonIsActiveExactlyWhenItsPortraitShips) {
    WriteSource(Testing::ValidSourceFiles());
    // ada.png ships as stored; bea.jpeg ships as bea.png (the game finds it by name); cyd has
    // no picture, only a file whose name differs in case.
    folder.Write("portraits/ada.png", "x");
    folder.Write("portraits/bea.png", "x");
    folder.Write("portraits/Cyd.png", "x");
    ASSERT_EQ(Generate(folder.path() / "portraits"), Generator::EXIT_WRITTEN) << err.str();
    EXPECT_THAT(Active(),
                ElementsAre(ElementsAre("1", "1"), ElementsAre("2", "1"), ElementsAre("3", "0")));
    // Person 3 is still in the table, but the query filters on activePerson, which leaves two
    // rows.
    EXPECT_EQ(Query(options.output, AllActivePeopleQuery("en")).size(), 2u);
    // Two active persons are too few for a level of 5 questions, which the report marks SHORT
    // while the normal build still writes the file.
    EXPECT_THAT(out.str(), HasSubstr("category 1 \"First\": 2 of 2 persons active; level 1 asks 5 "
                                     "questions of 4 answers: SHORT\n"));
    EXPECT_THAT(out.str(), HasSubstr("category 2 \"Second\": 0 of 1 persons active;"));
    EXPECT_THAT(out.str(), HasSubstr("all: 2 active of 3 persons"));
}

// A folder that was named but is missing means that no picture ships, so every flag is 0. Naming
// no folder at all means that pictures are not checked, so every flag is 1.
TEST_F(GeneratedDatabaseTest, MissingPortraitFolderMakesEveryoneInactiveWithoutFolderActive) {
    WriteSource(Testing::ValidSourceFiles());
    ASSERT_EQ(Generate(folder.path() / "nowhere"), Generator::EXIT_WRITTEN);
    EXPECT_THAT(err.str(), HasSubstr("portrait folder does not exist: every person is inactive"));
    EXPECT_THAT(Active(),
                ElementsAre(ElementsAre("1", "0"), ElementsAre("2", "0"), ElementsAre("3", "0")));
    // Writes to the same path again, so the flags read next replace the zeros of the first run.
    ASSERT_EQ(Generate(), Generator::EXIT_WRITTEN);
    EXPECT_THAT(Active(),
                ElementsAre(ElementsAre("1", "1"), ElementsAre("2", "1"), ElementsAre("3", "1")));
}

// One edit of names.tsv and the message it must bring. The message is kept without its severity,
// because the same text has to appear as a warning in one run and as an error in the other.
struct ContentCase {
    const char* label;
    const char* search;
    const char* replace;
    const char* expected;
};

void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << c.label << ": names.tsv: " << test_support::Quoted(c.search) << " -> "
        << test_support::Quoted(c.replace);
}

// Content faults: warnings in a normal build, errors for the content check (strict).
const ContentCase CONTENT_CASES[] = {
    {"SameNameInOneLanguage", "3\tfr\tCyd_fr", "3\tfr\tBea_fr",
     "names.tsv:33: name_fr: 'Bea_fr' is also the name on line 19"},
    {"DisambiguationInName", "3\tit\tCyd_it", "3\tit\tCyd_(poeta)",
     "names.tsv:34: name_it: 'Cyd_(poeta)' holds a disambiguation; keep it in the page only"},
    {"LatinNameInRussian", "3\tru\tCyd_Рус", "3\tru\tCyd",
     "names.tsv:37: name_ru: 'Cyd' is not written in the script of ru"},
    {"PageOfAnotherEncyclopaedia", "\tnl.wikipedia.org/wiki/Bea", "\tnl.example.org/wiki/Bea",
     "names.tsv:26: site_nl: 'nl.example.org/wiki/Bea' does not start with nl.wikipedia.org/wiki/"},
    {"EnglishPageWithoutMark", "\tja.wikipedia.org/wiki/Bea", "\ten.wikipedia.org/wiki/Bea",
     "names.tsv:25: site_ja: 'en.wikipedia.org/wiki/Bea' does not start with ja.wikipedia.org"},
    {"MarkedEnglishPageElsewhere", "\tja.wikipedia.org/wiki/Bea\t",
     "\tja.wikipedia.org/wiki/Bea\ten-page",
     "names.tsv:25: site_ja: 'ja.wikipedia.org/wiki/Bea' does not start with en.wikipedia.org"},
};

// Uses WithParamInterface instead of TestWithParam because the fixture already derives from
// ::testing::Test, and TestWithParam would add a second Test base.
class ContentCheckTest : public GeneratedDatabaseTest,
                         public ::testing::WithParamInterface<ContentCase> {};

// Runs the same faulty source twice: the normal run must write the file and warn, the strict run
// must refuse it with the same text as an error.
TEST_P(ContentCheckTest, WarnsAndFailsWhenStrict) {
    auto files = Testing::ValidSourceFiles();
    std::string& names = files.at("names.tsv");
    const std::size_t at = names.find(GetParam().search);
    // Without a match the source would stay valid and the check below would fail for the wrong
    // reason.
    ASSERT_NE(at, std::string::npos);
    names.replace(at, std::string(GetParam().search).size(), GetParam().replace);
    WriteSource(files);
    const std::string expected = (folder.path() / "source" / GetParam().expected).string();

    ASSERT_EQ(Generate(), Generator::EXIT_WRITTEN);
    EXPECT_THAT(err.str(), HasSubstr("warning: " + expected));
    // Clears away the file of the first run; otherwise the last check could not tell whether the
    // strict run had written one.
    std::filesystem::remove(options.output);
    // Empties the stream so that the next check sees the strict run's messages alone.
    err.str("");
    // The status alone proves little, because this three-person source is refused under strict for
    // its starved levels anyway. The error text below ties the refusal to the case.
    EXPECT_EQ(Generate(std::nullopt, true), Generator::EXIT_REFUSED);
    EXPECT_THAT(err.str(), HasSubstr("error: " + expected));
    EXPECT_FALSE(std::filesystem::exists(options.output));
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentCheckTest, ::testing::ValuesIn(CONTENT_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

// Gives one Korean row an English page and both known marks, then reads the counts from the
// report.
TEST_F(GeneratedDatabaseTest, ReportCountsLanguagesAndListsNamesForReview) {
    auto files = Testing::ValidSourceFiles();
    std::string& names = files.at("names.tsv");
    // 27 is the byte length of the text searched for: two tabs, 16 for the host, 6 for "/wiki/"
    // and 3 for "Bea". The new text ends in the note field, where the two marks are joined by a
    // comma. If the text were not found, replace would throw out_of_range.
    names.replace(names.find("\tko.wikipedia.org/wiki/Bea\t"), 27,
                  "\ten.wikipedia.org/wiki/Bea\ten-page,review");
    WriteSource(files);
    ASSERT_EQ(Generate(), Generator::EXIT_WRITTEN) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("language ko: 3 names, 1 English pages, 1 for review\n"));
    // English pages count as such only for other languages: en has three of them by nature and
    // reports 0.
    EXPECT_THAT(out.str(), HasSubstr("language en: 3 names, 0 English pages, 0 for review\n"));
    EXPECT_THAT(out.str(), HasSubstr("names marked for review:\n  person 2 ko: Bea_한\n"));
}

// With no portrait folder all three persons are active, yet strict still refuses: category 1 has 2
// persons for 5 questions, level 3 has no category, and 3 persons are too few overall.
TEST_F(GeneratedDatabaseTest, StrictRefusesStarvedLevels) {
    WriteSource(Testing::ValidSourceFiles());
    EXPECT_EQ(Generate(std::nullopt, true), Generator::EXIT_REFUSED);
    EXPECT_THAT(err.str(), HasSubstr("categories.tsv:2: id: category 1 has 2 active persons, "
                                     "level 1 asks 5 questions"));
    // A category that is absent has no row to point at, so this message names the field without
    // file or line.
    EXPECT_THAT(err.str(), HasSubstr("error: category: no category 3 for level 3"));
    EXPECT_THAT(err.str(), HasSubstr("error: activePerson: only 3 active persons"));
}

TEST_F(GeneratedDatabaseTest, RewriteReplacesAnOlderFileWhole) {
    WriteSource(Testing::ValidSourceFiles());
    // SQLite cannot open this content as a database, so a successful run shows that the old file
    // was replaced and not updated in place.
    folder.Write("out/quizdatabase.sqlite", "not a database");
    ASSERT_EQ(Generate(), Generator::EXIT_WRITTEN) << err.str();
    EXPECT_EQ(Active().size(), 3u);
}

// A person waiting for its portrait has a Commons file name and nothing in the manifest; it is
// never in play and its image row carries no credit.
TEST_F(GeneratedDatabaseTest, PersonWithoutCreditStaysInactive) {
    auto files = Testing::ValidSourceFiles();
    std::string& manifest = files.at("manifest.tsv");
    // erase with a position alone removes everything from there to the end, which relies on cyd
    // being the last manifest row.
    manifest.erase(manifest.find("cyd\t"));
    std::string& persons = files.at("persons.tsv");
    // The counts are the byte lengths of the texts replaced, 7 and 3. The header gains a column
    // but only person 3's row gains a field, so the run also shows that rows shorter than the
    // header are accepted.
    persons.replace(persons.find("\tdates\n"), 7, "\tdates\tcommons_file\n");
    persons.replace(persons.find("2\t\n"), 3, "2\t\tCyd portrait.jpg\n");
    WriteSource(files);
    ASSERT_EQ(Generate(), Generator::EXIT_WRITTEN) << err.str();
    // No portrait folder is given, so person 3 is inactive for want of a credit, not of a picture.
    EXPECT_THAT(Active(),
                ElementsAre(ElementsAre("1", "1"), ElementsAre("2", "1"), ElementsAre("3", "0")));
    // The image row is still written, with NULL in place of each credit.
    EXPECT_THAT(Query(options.output,
                      "SELECT license_id, author, source_link FROM corr_images WHERE _id = 3"),
                ElementsAre(ElementsAre("NULL", "NULL", "NULL")));

    // A shipped picture without credits is a fault of the pack, named but not failing.
    folder.Write("portraits/cyd.png", "x");
    ASSERT_EQ(Generate(folder.path() / "portraits"), Generator::EXIT_WRITTEN) << err.str();
    // Now nobody qualifies: persons 1 and 2 have credits but no picture in the folder, and person
    // 3 has a picture but no credit.
    EXPECT_THAT(Active(),
                ElementsAre(ElementsAre("1", "0"), ElementsAre("2", "0"), ElementsAre("3", "0")));
    EXPECT_THAT(out.str(), HasSubstr("  cyd.png: staged picture without a row in the manifest\n"));
}

}  // namespace
}  // namespace Kestrova::DbGen
