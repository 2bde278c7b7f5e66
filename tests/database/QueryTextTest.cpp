/*
 * Pins the exact SQL text that SQLQueryBuilder produces and then runs the same texts on a copy of
 * the fixture database. The language reaches the builder indirectly: a test publishes a code
 * through LanguageCode, GetInternationalColumns supplies the matching columns, and RandomQuery
 * hands them on with the settings of a row. The published code is shared state that outlives a
 * test, so the fixture puts English back afterwards. A row added to RANDOM_QUERIES is checked both
 * as text and by running it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DatabaseTestSupport.h"
#include "core/LanguageCode.h"
#include "database/SQLDatabaseManager.h"
#include "database/SQLQueryBuilder.h"
#include "database/SQLiteDatabase.h"
#include "tests/support/SqliteFile.h"

namespace {

using Kestrova::KSVPerson;
using Kestrova::LevelType;
using SQLiter::InternationalColumns;
using SQLiter::SQLDatabaseManager;
using SQLiter::SQLQueryBuilder;
// The common head of every person query.
using test_support::AllActivePeopleQuery;

// The code is what gets published, the suffix is what ends the column names. They differ for
// Chinese, where "zh-rCN" leads to name_zh and site_zh.
struct Language {
    const char* code;
    const char* suffix;
};

constexpr Language LANGUAGES[] = {{"en", "en"}, {"pl", "pl"}, {"zh-rCN", "zh"}};

struct RandomQueryCase {
    LevelType level;
    bool isQuestion;
    std::int32_t correctId;  // 0: no correct person given
    std::int32_t peopleNumber;
    const char* tail;
};

// The tails are compared character by character, so the missing blank after a closing parenthesis
// belongs to the expected text; SQLite still splits the words there. LIKE without wildcards
// compares whole values, so LIKE (1) matches 1 but not 10.
constexpr RandomQueryCase RANDOM_QUERIES[] = {
    {LevelType::LEVEL_1, true, 0, 5, "AND person.category_id LIKE (1)ORDER BY RANDOM() LIMIT 5"},
    {LevelType::LEVEL_1, false, 17, 3,
     "AND person.category_id LIKE (1)AND person.id NOT LIKE (17)ORDER BY RANDOM() LIMIT 3"},
    {LevelType::LEVEL_3, true, 0, 10, "AND person.category_id LIKE (3)ORDER BY RANDOM() LIMIT 10"},
    {LevelType::LEVEL_3, false, 17, 5,
     "AND person.category_id LIKE (3)AND person.id NOT LIKE (17)ORDER BY RANDOM() LIMIT 5"},
    {LevelType::LEVEL_8, true, 0, 20, "AND person.category_id LIKE (8)ORDER BY RANDOM() LIMIT 20"},
    {LevelType::LEVEL_8, false, 52, 5,
     "AND person.category_id LIKE (8)AND person.id NOT LIKE (52)ORDER BY RANDOM() LIMIT 5"},
    {LevelType::LEVEL_9, true, 0, 20, "ORDER BY RANDOM() LIMIT 20"},
    {LevelType::LEVEL_9, false, 17, 5, "AND person.id NOT LIKE (17)ORDER BY RANDOM() LIMIT 5"},
    {LevelType::LEVEL_10, true, 0, 35, "ORDER BY RANDOM() LIMIT 35"},
    {LevelType::LEVEL_10, false, 4, 5, "AND person.id NOT LIKE (4)ORDER BY RANDOM() LIMIT 5"},
    {LevelType::LEVEL_UNDEFINED, true, 0, 15, "ORDER BY RANDOM() LIMIT 15"},
    {LevelType::LEVEL_UNDEFINED, false, 17, 3,
     "AND person.id NOT LIKE (17)ORDER BY RANDOM() LIMIT 3"},
    // A question draw ignores a correct person; a level outside 1..10 draws from every category.
    {LevelType::LEVEL_3, true, 17, 10, "AND person.category_id LIKE (3)ORDER BY RANDOM() LIMIT 10"},
    {static_cast<LevelType>(42), true, 0, 10, "ORDER BY RANDOM() LIMIT 10"},
};

class QueryTextTest : public ::testing::Test {
protected:
    // GoogleTest calls this even after a failed assertion has ended the test early, so the next
    // test still starts in English.
    void TearDown() override { Kestrova::LanguageCode::Publish("en"); }

    // An id of 0 is turned into a null pointer, which stands for "no correct person". Otherwise
    // only the id of the person shows up in the expected texts.
    static std::string RandomQuery(const RandomQueryCase& c) {
        // Has to live until the builder returns, because the call may receive its address.
        const KSVPerson correct(c.correctId, "Correct", nullptr, "", "male", true);
        return SQLQueryBuilder::CreateQueryRandomPeople(
            SQLDatabaseManager::GetInternationalColumns(), c.isQuestion, c.peopleNumber,
            c.correctId != 0 ? &correct : nullptr, c.level);
    }
};

TEST_F(QueryTextTest, RandomQueryIsTheHeadAndTheFiltersOfItsCaseInEveryLanguage) {
    // With 3 languages and 14 rows this compares 42 texts. The tail stays the same throughout;
    // only the head depends on the language.
    for (const Language& language : LANGUAGES) {
        Kestrova::LanguageCode::Publish(language.code);
        for (const RandomQueryCase& c : RANDOM_QUERIES) {
            SCOPED_TRACE(std::string(language.code) + " level " +
                         std::to_string(static_cast<int>(c.level)) + " correct " +
                         std::to_string(c.correctId));
            EXPECT_EQ(RandomQuery(c), AllActivePeopleQuery(language.suffix) + c.tail);
        }
    }
}

TEST_F(QueryTextTest, AllPersonsAndVersionQueries) {
    Kestrova::LanguageCode::Publish("pl");
    EXPECT_EQ(
        SQLQueryBuilder::CreateQueryAllActivePeople(SQLDatabaseManager::GetInternationalColumns()),
        AllActivePeopleQuery("pl"));
    EXPECT_EQ(SQLQueryBuilder::CreateQueryDbVersion(), "SELECT version FROM db_info ");
}

TEST_F(QueryTextTest, ExcludedPersonsBecomeOneListOfIntegersAfterTheOtherFilters) {
    Kestrova::LanguageCode::Publish("en");
    // A negative number and the largest 32-bit value show that ids are written as plain signed
    // decimals, in the order given.
    const std::int32_t excluded[] = {3, -1, 2147483647};
    EXPECT_EQ(
        SQLQueryBuilder::CreateQueryRandomPeople(SQLDatabaseManager::GetInternationalColumns(),
                                                 true, 5, nullptr, LevelType::LEVEL_2, excluded),
        AllActivePeopleQuery("en") +
            "AND person.category_id LIKE (2)AND person.id NOT IN (3,-1,2147483647)"
            "ORDER BY RANDOM() LIMIT 5");
}

// The match is exact and respects case: "zh-rCN" selects the Chinese pair, while "zh" and "PL"
// fall back to English, as do the unlisted "cs" and the empty code.
TEST_F(QueryTextTest, LanguageCodePicksAFixedColumnPairAndEnglishOtherwise) {
    const struct {
        const char* code;
        const char* name;
        const char* site;
    } cases[] = {
        {"en", "name_en", "site_en"}, {"pl", "name_pl", "site_pl"},
        {"de", "name_de", "site_de"}, {"fr", "name_fr", "site_fr"},
        {"it", "name_it", "site_it"}, {"es", "name_es", "site_es"},
        {"pt", "name_pt", "site_pt"}, {"ru", "name_ru", "site_ru"},
        {"ko", "name_ko", "site_ko"}, {"ja", "name_ja", "site_ja"},
        {"nl", "name_nl", "site_nl"}, {"sv", "name_sv", "site_sv"},
        {"tr", "name_tr", "site_tr"}, {"zh-rCN", "name_zh", "site_zh"},
        {"zh", "name_en", "site_en"}, {"PL", "name_en", "site_en"},
        {"cs", "name_en", "site_en"}, {"", "name_en", "site_en"},
    };
    for (const auto& c : cases) {
        const InternationalColumns columns = InternationalColumns::ForLanguage(c.code);
        EXPECT_EQ(columns.personNameCol(), c.name) << c.code;
        EXPECT_EQ(columns.wikiSiteCol(), c.site) << c.code;
    }
}

// Outside text can only select one of the fixed pairs; it never shows up in SQL.
TEST_F(QueryTextTest, HostileLanguageCodeCannotChangeTheSql) {
    // The third row is the level 3 question without a correct person, so the text varies only with
    // the language.
    const RandomQueryCase question = RANDOM_QUERIES[2];
    // Built before the loop publishes anything, so it relies on English being the current code,
    // which TearDown restores after each test of this fixture.
    const std::string english = RandomQuery(question);
    // The explicit length keeps the bytes after the NUL. Without it the string would end as "pl",
    // a valid code that selects the Polish columns, and the comparison below would fail.
    const std::string withNul("pl\0x", 4);
    for (const std::string& code :
         {std::string("pl' OR '1'='1"), std::string("en; DROP TABLE person; --"),
          std::string("name_pl"), withNul}) {
        Kestrova::LanguageCode::Publish(code);
        EXPECT_EQ(RandomQuery(question), english) << code;
    }
}

// SQLite accepts every text as built, and names the result columns the way the reader asks.
TEST_F(QueryTextTest, EveryQueryRunsOnTheFixtureDatabaseWithTheColumnsItReadsBack) {
    SQLiter::testing::TempFolder folder;
    const auto copy = folder.path() / "quiz.sqlite";
    // The queries run on a copy, which keeps the shared fixture file out of reach of the database
    // object.
    std::filesystem::copy_file(SQLiter::testing::FixtureDatabase(), copy);
    const SQLiter::SQLiteDatabase db(copy, false);
    for (const Language& language : LANGUAGES) {
        Kestrova::LanguageCode::Publish(language.code);
        // Compared as a vector, so the order of the columns counts as well as their names.
        const std::vector<std::string> expectedColumns = {
            "id",          "name_" + std::string(language.suffix),
            "correct_img", "site_" + std::string(language.suffix),
            "author",      "source_link",
            "licenseName", "licenseSite"};
        for (const RandomQueryCase& c : RANDOM_QUERIES) {
            const SQLiter::DataTable table = db.ExecuteQuery(RandomQuery(c));
            EXPECT_EQ(table.columns, expectedColumns);
            // The filters of each row must leave somebody to draw. The tightest is level 8 without
            // person 52: that category holds three persons, so at least two remain.
            EXPECT_FALSE(table.rows.empty()) << RandomQuery(c);
        }
    }
    const SQLiter::DataTable version = db.ExecuteQuery(SQLQueryBuilder::CreateQueryDbVersion());
    // Stops the test here if the count is wrong, since the next line reads the first row.
    ASSERT_EQ(version.rows.size(), 1u);
    EXPECT_EQ(version.rows[0].GetText("version"), "fixture");
}

}  // namespace
