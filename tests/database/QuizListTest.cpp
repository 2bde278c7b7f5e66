/*
 * Checks the quizzes that a database manager draws from a packaged fixture of 57 persons in eight
 * categories. A test starts the manager, fills a rules set and asks for a quiz, in which the first
 * person of an entry is the asked one and the rest are the wrong answers. Categories and sexes are
 * looked up by person id in maps made from the fixture, not taken from the quiz records. Some
 * tests alter the working copy with plain SQL between starting the manager and requesting the
 * quiz. The last test queries from two threads at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DatabaseTestSupport.h"
#include "core/KSVRulesSet.h"
#include "database/SQLDatabaseManager.h"

namespace {

using Kestrova::KSVRulesSet;
using Kestrova::LevelType;
using Kestrova::PrefsValues::AnswersNumber;
using Kestrova::PrefsValues::QuestionsNumber;
using SQLiter::SQLDatabaseManager;
using SQLiter::testing::ExecuteSql;

struct QuizCase {
    LevelType level;
    QuestionsNumber questions;
    AnswersNumber answers;
    std::size_t entries;  // the fixture's category 3 holds 12 persons, 8 holds 3, the others 7
};

// The expected size is the smaller of the questions asked for and the persons the level can draw
// from. Fifteen questions at level 7 find only 7 persons and twenty at level 8 only 3, so the pool
// sets the size there; ten at level 3 fit into its 12, so the setting does. Levels 9 and 10 and
// the undefined level have all 57 persons, enough even for fifty questions.
const QuizCase QUIZ_CASES[] = {
    {LevelType::LEVEL_1, QuestionsNumber::FIVE, AnswersNumber::FOUR, 5},
    {LevelType::LEVEL_2, QuestionsNumber::FIVE, AnswersNumber::SIX, 5},
    {LevelType::LEVEL_3, QuestionsNumber::TEN, AnswersNumber::FOUR, 10},
    {LevelType::LEVEL_7, QuestionsNumber::FIFTEEN, AnswersNumber::SIX, 7},
    {LevelType::LEVEL_8, QuestionsNumber::TWENTY, AnswersNumber::SIX, 3},
    {LevelType::LEVEL_9, QuestionsNumber::TWENTY, AnswersNumber::SIX, 20},
    {LevelType::LEVEL_10, QuestionsNumber::THIRTY_FIVE, AnswersNumber::SIX, 35},
    {LevelType::LEVEL_UNDEFINED, QuestionsNumber::TEN, AnswersNumber::FOUR, 10},
    {LevelType::LEVEL_UNDEFINED, QuestionsNumber::FIFTY, AnswersNumber::SIX, 50},
};

class QuizListTest : public SQLiter::testing::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        PackageFixture();
    }

    // Fills only these three settings. The game type and the kind of answer choices keep their
    // defaults, so a test that depends on them sets them on the result.
    static KSVRulesSet Rules(LevelType level, QuestionsNumber questions, AnswersNumber answers) {
        KSVRulesSet rules;
        rules.level = level;
        rules.questionsNumber = questions;
        rules.answersNumber = answers;
        return rules;
    }
};

TEST_F(QuizListTest, EveryEntryHasItsCorrectPersonFirstAndOnlyOtherPersonsAsWrongAnswers) {
    SQLDatabaseManager& db = StartManager();
    const std::map<std::int32_t, std::int32_t> categories = SQLiter::testing::FixtureCategories();
    for (const QuizCase& c : QUIZ_CASES) {
        SCOPED_TRACE("level " + std::to_string(static_cast<int>(c.level)));
        // Counts the whole list, the correct person included, so four answers mean one correct and
        // three wrong.
        const std::size_t answers = c.answers == AnswersNumber::FOUR ? 4 : 6;
        const Kestrova::QuizList quiz =
            db.GetPeopleQuizList(Rules(c.level, c.questions, c.answers));
        ASSERT_EQ(quiz.size(), c.entries);
        std::set<std::int32_t> correctIds;
        bool wrongOutsideCategory = false;
        for (const Kestrova::KSVQuizEntry& entry : quiz) {
            ASSERT_EQ(entry.peopleList.size(), answers);
            const Kestrova::KSVPerson& correct = *entry.peopleList.front();
            EXPECT_TRUE(correct.isCorrectAnswer);
            EXPECT_TRUE(correctIds.insert(correct.id).second) << "drawn twice: " << correct.id;
            // Levels 1 to 8 each draw from the category with their own number. Levels outside that
            // range draw from all persons, so their category isn't checked.
            const bool byCategory =
                static_cast<int>(c.level) >= 1 && static_cast<int>(c.level) <= 8;
            if (byCategory) {
                EXPECT_EQ(categories.at(correct.id), static_cast<int>(c.level)) << correct.id;
            }
            std::set<std::int32_t> wrongIds;
            for (std::size_t i = 1; i < entry.peopleList.size(); ++i) {
                const Kestrova::KSVPerson& wrong = *entry.peopleList[i];
                EXPECT_FALSE(wrong.isCorrectAnswer);
                EXPECT_NE(wrong.id, correct.id);
                EXPECT_TRUE(wrongIds.insert(wrong.id).second) << "repeated: " << wrong.id;
                // Gathered over the whole quiz, because a single question may by chance have all
                // its wrong answers from the asked person's category.
                wrongOutsideCategory |= categories.at(wrong.id) != categories.at(correct.id);
            }
        }
        // Wrong answers come from every category (chance of none outside: below 1e-9).
        EXPECT_TRUE(wrongOutsideCategory);
    }
}

TEST_F(QuizListTest, FreeGamesAndHighLevelsDrawFromEveryCategory) {
    SQLDatabaseManager& db = StartManager();
    const std::map<std::int32_t, std::int32_t> categories = SQLiter::testing::FixtureCategories();
    for (const LevelType level : {LevelType::LEVEL_9, LevelType::LEVEL_UNDEFINED}) {
        std::set<std::int32_t> seen;
        for (const auto& entry :
             db.GetPeopleQuizList(Rules(level, QuestionsNumber::FIFTY, AnswersNumber::FOUR))) {
            seen.insert(categories.at(entry.peopleList.front()->id));
        }
        EXPECT_EQ(seen.size(), 8u);  // 50 of the 57 persons drawn
    }
}

// A free game asks the avoided persons (the most recently asked first) only as far as the
// pool forces, the least recently asked first; a level game draws from its category as ever.
TEST_F(QuizListTest, AFreeGameAsksTheLeastRecentlyAskedOnlyAsFarAsThePoolForces) {
    SQLDatabaseManager& db = StartManager();
    const std::map<std::int32_t, std::int32_t> categories = SQLiter::testing::FixtureCategories();
    std::vector<std::int32_t> all;
    std::vector<std::int32_t> category3;
    // The map runs in ascending id order, so both lists are sorted by id and hold the same persons
    // in the same places on each run.
    for (const auto& [id, category] : categories) {
        all.push_back(id);
        if (category == 3) {
            category3.push_back(id);
        }
    }
    ASSERT_EQ(all.size(), 57u);
    ASSERT_EQ(category3.size(), 12u);
    struct Case {
        const char* name;
        LevelType level;
        // Most recently asked first, so the last element is the first that may be asked again.
        std::vector<std::int32_t> avoided;
        // The avoided persons the quiz must ask; empty with `some` clear: none of them.
        std::set<std::int32_t> asked;
        bool some = false;  // a level game: whichever of them its draw gives
    };
    // Ten questions are wanted. With 47 of 57 avoided, ten others remain and none is needed; with
    // 48, nine remain, so the last avoided one, all[47], fills the gap; with 50, seven remain and
    // the last three are asked. At level 3 only two of the category's twelve aren't avoided, so at
    // least eight of the ten asked must be.
    const Case cases[] = {
        {"ten others left", LevelType::LEVEL_UNDEFINED, {all.begin(), all.begin() + 47}, {}},
        {"nine others left",
         LevelType::LEVEL_UNDEFINED,
         {all.begin(), all.begin() + 48},
         {all[47]}},
        {"seven others left",
         LevelType::LEVEL_UNDEFINED,
         {all.begin(), all.begin() + 50},
         {all[47], all[48], all[49]}},
        {"level game", LevelType::LEVEL_3, {category3.begin(), category3.begin() + 10}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KSVRulesSet rules = Rules(c.level, QuestionsNumber::TEN, AnswersNumber::FOUR);
        if (c.level != LevelType::LEVEL_UNDEFINED) {
            rules.gameType = Kestrova::GameType::LEVEL_GAME;
        }
        const std::set<std::int32_t> avoided(c.avoided.begin(), c.avoided.end());
        std::set<std::int32_t> askedAvoided;
        const Kestrova::QuizList quiz = db.GetPeopleQuizList(rules, c.avoided);
        ASSERT_EQ(quiz.size(), 10u);
        for (const auto& entry : quiz) {
            if (const std::int32_t id = entry.peopleList.front()->id; avoided.count(id) > 0) {
                askedAvoided.insert(id);
            }
        }
        if (c.some) {
            EXPECT_FALSE(askedAvoided.empty());
        } else {
            EXPECT_EQ(askedAvoided, c.asked);
        }
    }
}

// Each call has one bad setting beside a valid one, so either alone must be enough to empty the
// quiz.
TEST_F(QuizListTest, SettingsOutsideTheirRangeGiveAnEmptyQuiz) {
    SQLDatabaseManager& db = StartManager();
    EXPECT_TRUE(db.GetPeopleQuizList(Rules(LevelType::LEVEL_UNDEFINED,
                                           static_cast<QuestionsNumber>(9), AnswersNumber::FOUR))
                    .empty());
    EXPECT_TRUE(db.GetPeopleQuizList(Rules(LevelType::LEVEL_UNDEFINED, QuestionsNumber::TEN,
                                           static_cast<AnswersNumber>(-3)))
                    .empty());
}

TEST_F(QuizListTest, TooFewPersonsForTheWrongAnswersLeaveTheEntryOut) {
    SQLDatabaseManager& db = StartManager();
    // Leaves four persons active. The log is cleared afterwards so that the count at the end
    // covers just the two requests.
    ExecuteSql(working(), "UPDATE person SET activePerson = 0 WHERE id > 4");
    log.Clear();
    // Four persons: four-answer questions are complete, six-answer ones cannot be.
    EXPECT_EQ(db.GetPeopleQuizList(
                    Rules(LevelType::LEVEL_UNDEFINED, QuestionsNumber::TEN, AnswersNumber::FOUR))
                  .size(),
              4u);
    EXPECT_TRUE(db.GetPeopleQuizList(
                      Rules(LevelType::LEVEL_UNDEFINED, QuestionsNumber::TEN, AnswersNumber::SIX))
                    .empty());
    // A six-answer question needs five others and only three are left, so each of the four persons
    // gives one warning. The four-answer request adds none, as three others are enough for it.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "too few wrong answers"), 4);
}

// person id -> whether the fixture stores a woman.
std::map<std::int32_t, bool> FixtureWomen() {
    std::map<std::int32_t, bool> women;
    // Reads the fixture database rather than the working copy, so the answer holds even where a
    // test has altered the copy.
    for (const auto& row : test_support::QueryRows(SQLiter::testing::FixtureDatabase(),
                                                   "SELECT id, gender_id FROM person")) {
        women[std::stoi(row.at(0))] = row.at(1) == "2";
    }
    return women;
}

// The fixture holds 19 women and 38 men, so every question has five others of its sex.
TEST_F(QuizListTest, SimilarPersonsAreWrongAnswersOfTheAskedPersonsSex) {
    SQLDatabaseManager& db = StartManager();
    const std::map<std::int32_t, bool> women = FixtureWomen();
    const QuizCase cases[] = {
        {LevelType::LEVEL_UNDEFINED, QuestionsNumber::FIFTY, AnswersNumber::SIX, 50},
        {LevelType::LEVEL_UNDEFINED, QuestionsNumber::TEN, AnswersNumber::FOUR, 10},
        {LevelType::LEVEL_3, QuestionsNumber::TEN, AnswersNumber::FOUR, 10},
        {LevelType::LEVEL_10, QuestionsNumber::THIRTY_FIVE, AnswersNumber::SIX, 35},
    };
    for (const QuizCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(static_cast<int>(c.level)));
        KSVRulesSet rules = Rules(c.level, c.questions, c.answers);
        rules.answerChoices = Kestrova::PrefsValues::AnswerChoices::SIMILAR_PERSONS;
        const Kestrova::QuizList quiz = db.GetPeopleQuizList(rules);
        ASSERT_EQ(quiz.size(), c.entries);
        for (const Kestrova::KSVQuizEntry& entry : quiz) {
            const Kestrova::KSVPerson& correct = *entry.peopleList.front();
            EXPECT_TRUE(correct.isCorrectAnswer);
            // Starts with the asked person, so that the one check on insert catches a repeated
            // wrong answer as well as the asked person offered again.
            std::set<std::int32_t> ids{correct.id};
            for (std::size_t i = 1; i < entry.peopleList.size(); ++i) {
                const Kestrova::KSVPerson& wrong = *entry.peopleList[i];
                EXPECT_FALSE(wrong.isCorrectAnswer);
                EXPECT_TRUE(ids.insert(wrong.id).second) << "offered twice: " << wrong.id;
                EXPECT_EQ(women.at(wrong.id), women.at(correct.id))
                    << wrong.id << " next to " << correct.id;
                // The record says male for women too, so the sex has to be compared through the
                // map built from gender_id.
                EXPECT_EQ(wrong.gender, "male") << "the records' gender stays as it was";
            }
        }
    }
}

TEST_F(QuizListTest, SimilarPersonsOnACopyWithoutTheirTraitsDrawAnyPerson) {
    SQLDatabaseManager& db = StartManager();
    ExecuteSql(working(), "DROP TABLE description");
    log.Clear();
    KSVRulesSet rules = Rules(LevelType::LEVEL_UNDEFINED, QuestionsNumber::TEN, AnswersNumber::SIX);
    rules.answerChoices = Kestrova::PrefsValues::AnswerChoices::SIMILAR_PERSONS;
    const Kestrova::QuizList quiz = db.GetPeopleQuizList(rules);
    EXPECT_EQ(quiz.size(), 10u);
    // One warning for the whole quiz of ten questions, not one for each.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no traits of persons"), 1);
}

TEST_F(QuizListTest, SimilarPersonsOnACopyWrittenBeforeTheLookKeepTheSex) {
    SQLDatabaseManager& db = StartManager();
    ExecuteSql(working(), "ALTER TABLE person DROP COLUMN look_id");
    const std::map<std::int32_t, bool> women = FixtureWomen();
    KSVRulesSet rules = Rules(LevelType::LEVEL_UNDEFINED, QuestionsNumber::TEN, AnswersNumber::SIX);
    rules.answerChoices = Kestrova::PrefsValues::AnswerChoices::SIMILAR_PERSONS;
    log.Clear();
    const Kestrova::QuizList quiz = db.GetPeopleQuizList(rules);
    ASSERT_EQ(quiz.size(), 10u);
    for (const Kestrova::KSVQuizEntry& entry : quiz) {
        for (const Kestrova::KSVPersonPtr& wrong : entry.peopleList) {
            EXPECT_EQ(women.at(wrong->id), women.at(entry.peopleList.front()->id));
        }
    }
    // A missing look isn't treated as missing traits: the sex is still known, so the fallback to
    // any person, with its warning, mustn't happen.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no traits of persons"), 0);
}

// The game's and the gallery's workers may query at the same time.
TEST_F(QuizListTest, RequestsFromTwoThreadsAtOnceEachGetTheirWholeAnswer) {
    SQLDatabaseManager& db = StartManager();
    // Each vector is filled by one thread alone and read after both have ended, so neither needs a
    // lock.
    std::vector<std::size_t> quizSizes;
    std::vector<std::size_t> galleryCounts;
    const KSVRulesSet rules =
        Rules(LevelType::LEVEL_9, QuestionsNumber::TWENTY, AnswersNumber::SIX);
    {
        // A jthread joins when it goes out of scope, so the inner block ends only after both loops
        // are done.
        std::jthread game([&] {
            for (int i = 0; i < 10; ++i) {
                // An exception leaving a thread's function would end the whole program; the macro
                // turns it into a failed check.
                EXPECT_NO_THROW(quizSizes.push_back(db.GetPeopleQuizList(rules).size()));
            }
        });
        std::jthread gallery([&] {
            for (int i = 0; i < 10; ++i) {
                EXPECT_NO_THROW(galleryCounts.push_back(db.GetAllActivePeopleFromDbList().size()));
            }
        });
    }
    EXPECT_EQ(quizSizes, std::vector<std::size_t>(10, 20));
    EXPECT_EQ(galleryCounts, std::vector<std::size_t>(10, 57));
}

}  // namespace
