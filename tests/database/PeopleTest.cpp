/*
 * Runs the database manager against real SQLite files and checks the persons it returns, its
 * language choice and its behaviour with missing or damaged data. A test usually packages the
 * fixture database and starts the manager, which makes a working copy in the data folder. Later
 * steps change that copy directly through ExecuteSql or a file stream, and the next manager call
 * has to cope with what it finds. The captured log serves as evidence too, above all in the last
 * test, which checks the SQL texts that were run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "DatabaseTestSupport.h"
#include "core/KSVRulesSet.h"
#include "database/DatabaseProvisioner.h"
#include "database/SQLDatabaseManager.h"
#include "database/SQLQueryBuilder.h"
#include "database/SqliteException.h"

namespace {

using engine::LogLevel;
using Kestrova::KSVPersonPtr;
using SQLiter::SQLDatabaseManager;
using SQLiter::testing::ExecuteSql;

// Gives null when no person has the id. The result still belongs to the list, so the list must
// outlive each use of the pointer.
const Kestrova::KSVPerson* FindPerson(const SQLDatabaseManager::PeopleList& people,
                                      std::int32_t id) {
    const auto found = std::find_if(people.begin(), people.end(),
                                    [id](const KSVPersonPtr& p) { return p->id == id; });
    return found != people.end() ? found->get() : nullptr;
}

class PeopleTest : public SQLiter::testing::ManagerFixture {};

TEST_F(PeopleTest, StartUpCopiesThePackagedDatabaseIntoTheDataFolder) {
    PackageFixture();
    SQLDatabaseManager& db = StartManager();
    EXPECT_EQ(SQLDatabaseManager::GetInstance(), &db);
    EXPECT_TRUE(db.IsDatabaseUsable());
    EXPECT_FALSE(db.isEnabledDebugLog);
    EXPECT_EQ(db.GetCurrentDBPath(), data().string() + "/quizdatabase.sqlite");
    EXPECT_TRUE(std::filesystem::exists(working()));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ReInit called."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Other path is quizdatabase.sqlite"));
    EXPECT_EQ(db.QueryDBVersion(), "fixture");
}

TEST_F(PeopleTest, PersonsCarryTheirNamePortraitCreditsAndPage) {
    PackageFixture();
    // Kept in a local variable because the pointers from FindPerson below point into it.
    const SQLDatabaseManager::PeopleList people = StartManager().GetAllActivePeopleFromDbList();
    ASSERT_EQ(people.size(), 57u);
    const Kestrova::KSVPerson* copernicus = FindPerson(people, 1);
    ASSERT_NE(copernicus, nullptr);
    EXPECT_EQ(copernicus->name, "Nicolaus Copernicus");
    EXPECT_EQ(copernicus->website, "en.wikipedia.org/wiki/Nicolaus_Copernicus");
    EXPECT_EQ(copernicus->gender, "male");
    EXPECT_TRUE(copernicus->isCorrectAnswer);
    ASSERT_NE(copernicus->image, nullptr);
    EXPECT_EQ(copernicus->image->imageName, "nicolaus_copernicus");
    EXPECT_EQ(copernicus->image->author, "Author_01 Studio");
    EXPECT_EQ(copernicus->image->sourceLink, "https://example.org/portraits/1");
    EXPECT_EQ(copernicus->image->licenseName, "CC BY 2.0");
    EXPECT_EQ(copernicus->image->licenseLink, "https://creativecommons.org/licenses/by/2.0/");
    // ".jpeg", ".jpg" and no extension give the bare name; a woman is stored as "male" too.
    const struct {
        std::int32_t id;
        const char* imageName;
    } images[] = {{2, "person_02"}, {3, "person_03"}, {5, "person_05"}, {4, "person_04"}};
    for (const auto& image : images) {
        const Kestrova::KSVPerson* person = FindPerson(people, image.id);
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->image->imageName, image.imageName);
        EXPECT_EQ(person->gender, "male");
    }
    // A set drops repeated ids, so equal sizes prove that the query returned no person twice.
    std::set<std::int32_t> ids;
    for (const KSVPersonPtr& person : people) {
        EXPECT_TRUE(person->isCorrectAnswer);
        ids.insert(person->id);
    }
    EXPECT_EQ(ids.size(), people.size());
}

TEST_F(PeopleTest, InterfaceLanguagePicksNamesAndPages) {
    PackageFixture();
    SQLDatabaseManager& db = StartManager();
    const struct {
        const char* code;
        const char* name;
        const char* page;
    } cases[] = {
        {"pl", "Mikołaj Kopernik", "pl.wikipedia.org/wiki/Mikołaj_Kopernik"},
        {"en", "Nicolaus Copernicus", "en.wikipedia.org/wiki/Nicolaus_Copernicus"},
        {"cs", "Nicolaus Copernicus", "en.wikipedia.org/wiki/Nicolaus_Copernicus"},
    };
    for (const auto& c : cases) {
        // The manager is not restarted between cases, so a newly published language must take
        // effect on the very next read. For "cs" both the name and the page come back in English.
        Kestrova::LanguageCode::Publish(c.code);
        const SQLDatabaseManager::PeopleList people = db.GetAllActivePeopleFromDbList();
        const Kestrova::KSVPerson* person = FindPerson(people, 1);
        ASSERT_NE(person, nullptr) << c.code;
        EXPECT_EQ(person->name, c.name) << c.code;
        EXPECT_EQ(person->website, c.page) << c.code;
    }
    // A code with a region part also has to find its language, here the Chinese name.
    Kestrova::LanguageCode::Publish("zh-rCN");
    const SQLDatabaseManager::PeopleList people = db.GetAllActivePeopleFromDbList();
    ASSERT_NE(FindPerson(people, 2), nullptr);
    EXPECT_EQ(FindPerson(people, 2)->name, "人物 02");
}

TEST_F(PeopleTest, TheGalleryListCarriesTheLicenceBasisWhereTheDatabaseHasIt) {
    PackageFixture();
    SQLDatabaseManager& db = StartManager();
    const SQLDatabaseManager::PeopleList people = db.GetAllActivePeopleFromDbList();
    ASSERT_NE(FindPerson(people, 3), nullptr);
    EXPECT_EQ(FindPerson(people, 3)->image->licenseName, "Public Domain");
    EXPECT_EQ(FindPerson(people, 3)->image->licenseBasis, "painting dated 1776 in the caption");
    ASSERT_NE(FindPerson(people, 6), nullptr);
    // A person without a recorded basis gets an empty text and stays in the list.
    EXPECT_EQ(FindPerson(people, 6)->image->licenseBasis, "");
    // A copy written before the column existed still gives every person, without a basis.
    ExecuteSql(working(), "ALTER TABLE corr_images DROP COLUMN license_basis;");
    // The manager keeps running after the column is dropped, so whether the column exists has to
    // be found out at read time and not remembered from start-up.
    const SQLDatabaseManager::PeopleList older = db.GetAllActivePeopleFromDbList();
    EXPECT_EQ(older.size(), people.size());
    ASSERT_NE(FindPerson(older, 3), nullptr);
    EXPECT_EQ(FindPerson(older, 3)->image->licenseBasis, "");
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

// SQLite cannot drop a NOT NULL rule from a column, so the test renames the table, builds a looser
// one under the old name and copies the rows. The legacy setting keeps references in other tables
// on corr_images; otherwise the rename would redirect them to old_images, which is then dropped.
TEST_F(PeopleTest, InactivePersonsAndRowsWithoutNameOrPortraitAreLeftOut) {
    PackageFixture();
    SQLDatabaseManager& db = StartManager();
    // The generated file forbids a NULL portrait name; another file might not.
    ExecuteSql(working(),
               "PRAGMA legacy_alter_table=ON;"
               "ALTER TABLE corr_images RENAME TO old_images;"
               "CREATE TABLE corr_images (_id INTEGER PRIMARY KEY, correct_img TEXT,"
               " license_id INTEGER, author TEXT, source_link TEXT);"
               "INSERT INTO corr_images SELECT _id, correct_img, license_id, author, source_link"
               " FROM old_images; DROP TABLE old_images;"
               "UPDATE person SET activePerson = 0 WHERE id = 5;"
               "UPDATE person SET name_en = NULL WHERE id = 3;"
               "UPDATE corr_images SET correct_img = NULL WHERE _id = 4;"
               "UPDATE corr_images SET author = NULL WHERE _id = 6;");
    const SQLDatabaseManager::PeopleList people = db.GetAllActivePeopleFromDbList();
    // Three of the 57 persons go: 5 is inactive, 3 has no English name and 4 has no portrait.
    // Person 6 lost just the author and stays, with an empty text in its place.
    EXPECT_EQ(people.size(), 54u);
    for (const std::int32_t id : {3, 4, 5}) {
        EXPECT_EQ(FindPerson(people, id), nullptr) << id;
    }
    ASSERT_NE(FindPerson(people, 6), nullptr);
    EXPECT_EQ(FindPerson(people, 6)->image->author, "");
    Kestrova::LanguageCode::Publish("pl");  // the Polish name of person 3 is still there
    // The list is a temporary that ends with this statement, so the pointer is compared with null
    // and not followed.
    EXPECT_NE(FindPerson(db.GetAllActivePeopleFromDbList(), 3), nullptr);
}

TEST_F(PeopleTest, UnusableDatabaseAnswersNothingAndSaysSo) {
    SQLDatabaseManager& db = StartManager();  // nothing packaged
    EXPECT_FALSE(db.IsDatabaseUsable());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the packaged database is missing"));
    // Drops the start-up error, so the count below covers just the three calls that follow.
    log.Clear();
    Kestrova::KSVRulesSet rules;
    rules.level = Kestrova::LevelType::LEVEL_1;
    EXPECT_TRUE(db.GetPeopleQuizList(rules).empty());
    EXPECT_TRUE(db.GetAllActivePeopleFromDbList().empty());
    EXPECT_EQ(db.QueryDBVersion(), "");
    // One error per refused call: the quiz list, the list of persons and the version.
    EXPECT_EQ(log.Count(LogLevel::Error, SQLDatabaseManager::VERIFY_DB_ORIGIN), 3);
}

// Damage while running reaches the caller as SqliteException; the next start mends the copy.
TEST_F(PeopleTest, WorkingCopyDamagedWhileRunningIsRewrittenAtTheNextStart) {
    PackageFixture();
    SQLDatabaseManager& db = StartManager();
    // The unnamed stream is closed at the end of this statement, so the damage is on disk before
    // the manager reads again.
    std::ofstream(working(), std::ios::trunc) << "overwritten by something else";
    EXPECT_THROW(db.GetAllActivePeopleFromDbList(), SQLiter::SqliteException);
    log.Clear();
    // A new start replaces the damaged copy with the packaged one, which is why the count returns
    // to 57.
    db.ReInitDatabase();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "rewriting the damaged working copy"));
    EXPECT_TRUE(db.IsDatabaseUsable());
    EXPECT_EQ(db.GetAllActivePeopleFromDbList().size(), 57u);
}

// Every SQL text the manager runs, with its integers masked, is one of the fixed texts: stored
// names, file names, the stored version and the language code never reach it.
TEST_F(PeopleTest, NoTextFromTheDatabaseOrTheStoreReachesSql) {
    PackageFixture();
    SQLDatabaseManager& db = StartManager();
    db.isEnabledDebugLog = true;  // from the next start on, the access layer logs each SQL text
    // The stored version and the language code both carry quotes, and both are in place before the
    // restart that reads them. If either were pasted into a query, its text would no longer match
    // an allowed one.
    engine::PlayerPrefs::SetString(SQLiter::DatabaseProvisioner::SAVED_DB_VERSION_KEY,
                                   "1.0.0' OR 1=1 --");
    Kestrova::LanguageCode::Publish("en' OR '1'='1");
    // The count of SQL texts further down starts here, with the restart.
    log.Clear();
    db.ReInitDatabase();
    ASSERT_TRUE(db.IsDatabaseUsable());
    // A doubled quote inside an SQL literal stands for one quote, so the name is stored as
    // Robert'); DROP TABLE person; -- and must come back unchanged. The id 9999 checks that an
    // unusual number is masked like the others.
    ExecuteSql(working(),
               "UPDATE person SET name_en = 'Robert''); DROP TABLE person; --' WHERE id = 1;"
               "UPDATE corr_images SET correct_img = 'x'' OR ''1''=''1.png' WHERE _id = 2;"
               "UPDATE person SET id = 9999 WHERE id = 3;");
    Kestrova::KSVRulesSet rules;
    // Fifty questions give fifty separate queries for wrong answers, which is the 50 in the
    // expected count.
    rules.questionsNumber = Kestrova::PrefsValues::QuestionsNumber::FIFTY;
    const Kestrova::QuizList quiz = db.GetPeopleQuizList(rules);
    const SQLDatabaseManager::PeopleList people = db.GetAllActivePeopleFromDbList();

    const std::regex digits("[0-9]+");
    // Replaces each run of digits with N, so queries that differ only in ids or limits become
    // equal. It also turns UTF-8 into UTF-N, which is why the allowed text is written that way.
    const auto masked = [&](const std::string& text) {
        return std::regex_replace(text, digits, "N");
    };
    // Built with the English columns because the made-up language code must fall back to them.
    // Taking it from the query builder keeps the test in step with changes to the column list.
    const std::string head = masked(SQLiter::SQLQueryBuilder::CreateQueryAllActivePeople(
        SQLiter::InternationalColumns::ForLanguage("en")));
    // Logged texts are masked before the comparison, so an entry here must hold N where a number
    // would be. The last two come unmasked from the builder and match only as long as they contain
    // no digits.
    const std::set<std::string> allowed = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA encoding='UTF-N'",
        "PRAGMA synchronous=NORMAL",
        "PRAGMA locking_mode=EXCLUSIVE",
        "SELECT version FROM db_info ",
        head,
        head + "ORDER BY RANDOM() LIMIT N",
        head + "AND person.id NOT LIKE (N)ORDER BY RANDOM() LIMIT N",
        SQLiter::SQLQueryBuilder::CreateQueryHasLicenseBasis(),
        SQLiter::SQLQueryBuilder::CreateQueryLicenseBases(),
    };
    // The second group is the SQL text. The dot does not match a line break, so a query spread
    // over several lines would be skipped here and show up as a shortfall in the count.
    const std::regex sqlLine("SQLiter\\.SQLiteDatabase: (query|statement): (.*)");
    int texts = 0;
    for (const auto& line : log.lines()) {
        std::smatch match;
        if (std::regex_match(line.text, match, sqlLine)) {
            ++texts;
            EXPECT_EQ(allowed.count(masked(match[2].str())), 1u) << line.text;
        }
    }
    // start-up 4 + 1; quiz: version logs 2, questions 1, wrong answers 50; all persons 1 + the
    // two licence-basis reads
    EXPECT_EQ(texts, 5 + 2 + 1 + 50 + 1 + 2);
    EXPECT_EQ(quiz.size(), 50u);
    ASSERT_EQ(people.size(), 57u);
    ASSERT_NE(FindPerson(people, 1), nullptr);
    EXPECT_EQ(FindPerson(people, 1)->name, "Robert'); DROP TABLE person; --");
    ASSERT_NE(FindPerson(people, 2), nullptr);
    // Only the .png ending was removed from the stored file name; the quotes are returned as
    // ordinary text.
    EXPECT_EQ(FindPerson(people, 2)->image->imageName, "x' OR '1'='1");
    EXPECT_NE(FindPerson(people, 9999), nullptr);
}

}  // namespace
