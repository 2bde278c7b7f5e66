/*
 * Plays whole games through the headless GamePlayer with the journal services installed, then
 * compares the recorded games with what was asked and answered. The services are installed before
 * a player starts and removed after each test, and the Journal helper reads the player's file
 * through a journal of its own. The later tests play several free games with one player and count
 * the persons who come again, which must not happen while there are persons not yet asked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../game/GameScreenTestSupport.h"
#include "core/LevelType.h"
#include "database/SQLDatabaseManager.h"
#include "game/GameScreenHooks.h"
#include "services/journal/GameJournal.h"
#include "services/journal/JournalRecorder.h"
#include "services/journal/JournalServices.h"

namespace Kestrova {
namespace {

using testing::GamePlayer;
using testing::QuizDatabase;

class JournalGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random choice of questions the same in each run.
        engine::Random::InitState(11);
        InstallJournalServices();
    }
    // The hooks are global, so they are cleared to keep this test's recording out of the next one.
    void TearDown() override {
        RemoveJournalServices();
        GameScreenHooks::Current() = {};
    }
    // Opens the player's file afresh on each call, so it sees what has been written and not what a
    // running game still holds. Ten is more than the games any caller has played.
    static std::vector<GameJournal::Game> Journal(const GamePlayer& player) {
        return GameJournal(player.files.data() / GameJournal::FILE_NAME).LastGames(10);
    }
};

TEST_F(JournalGameTest, AFinishedGameIsRecordedWithEveryAnswerAsPlayed) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings(
        {.answers = PrefsValues::AnswersNumber::FOUR, .type = PrefsValues::QuestionsType::TEXT});
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    // Two seconds of thought before the first answer.
    const double start = engine::Time::time();
    ASSERT_TRUE(player.StepUntil([&] { return engine::Time::time() - start >= 2.0; }, 10.0));
    player.Answer(true);
    player.Continue();
    // Read before the answer is given, while the question is still the current one. It is the id
    // the journal must later show as the answer chosen.
    const std::int32_t wrongId = (*player.state().currentEntryQuizDict)[player.WrongToggle()]->id;
    player.Answer(false);
    // This opens a third question, which is left unanswered on purpose and ends up in the record
    // with the answer -1.
    player.Continue();
    // Nothing is written until the game is over.
    EXPECT_TRUE(Journal(player).empty());
    // Quitting takes two taps, the menu button and the confirmation, and it is this end of the
    // game that writes the record.
    ASSERT_TRUE(player.driver->Tap(testing::MENU_BUTTON));
    ASSERT_TRUE(player.driver->Tap(testing::SURE_YES));

    const KSVGameState& state = player.state();
    const std::vector<GameJournal::Game> games = Journal(player);
    ASSERT_EQ(games.size(), 1u);
    const GameJournal::Game& game = games[0];
    EXPECT_EQ(game.gameType, static_cast<int>(GameType::NORMAL_FREE_GAME));
    EXPECT_EQ(game.level, static_cast<int>(LevelType::LEVEL_UNDEFINED));
    EXPECT_EQ(game.points, state.pointsWithBonuses);
    // The time is recorded in seconds and cannot be known exactly here, so a minute either way is
    // allowed.
    EXPECT_NEAR(static_cast<double>(game.playedAt), static_cast<double>(std::time(nullptr)), 60.0);
    // One right answer, one wrong and one left open make three; the size is checked before the
    // entries are indexed.
    ASSERT_EQ(game.answers.size(), 3u);
    ASSERT_EQ(state.userQuizAnswerList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(game.answers[i].personId, state.userQuizAnswerList[i]->correctPerson->id);
        EXPECT_EQ(game.answers[i].quizType,
                  static_cast<int>(KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT));
        EXPECT_GE(game.answers[i].secondsTaken, 0.f);
        EXPECT_LE(game.answers[i].secondsTaken, 10.f);
    }
    EXPECT_EQ(game.answers[0].answerId, game.answers[0].personId);
    // The clock ran for at least two seconds before the first answer, and half a second is left
    // for the frames around it.
    EXPECT_NEAR(game.answers[0].secondsTaken, 2.f, 0.5f);
    EXPECT_EQ(game.answers[1].answerId, wrongId);
    EXPECT_NE(game.answers[1].answerId, game.answers[1].personId);
    EXPECT_EQ(game.answers[2].answerId, -1);  // open when the player quit
}

TEST_F(JournalGameTest, EveryGameGetsARecordOfItsOwnNewestFirst) {
    GamePlayer player(QuizDatabase::Fixture);
    // The number of questions is left at the default of StoreSettings, and the loop below relies
    // on that being five.
    testing::StoreSettings({.type = PrefsValues::QuestionsType::TEXT});
    std::vector<std::vector<std::int32_t>> asked;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(player.Start(GameStart::Request::Free()));
        std::vector<std::int32_t> persons;
        for (int question = 1; question <= 5; ++question) {
            // The person has to be noted before the answer, while this question is still the
            // current one.
            persons.push_back(player.state().GetCorrectPerson()->id);
            player.Answer(question % 2 == 0);
            // The fifth answer ends the game, so there is no next question to continue to.
            if (question < 5) {
                player.Continue();
            }
        }
        asked.push_back(persons);
    }
    const std::vector<GameJournal::Game> games = Journal(player);
    ASSERT_EQ(games.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        std::vector<std::int32_t> recorded;
        for (const GameJournal::Answer& answer : games[i].answers) {
            recorded.push_back(answer.personId);
        }
        // The journal lists the newest first and asked the oldest first, so the indexes run
        // opposite: games[0] is round 1 and games[1] is round 0.
        EXPECT_EQ(recorded, asked[1 - i]);
    }
}

// Five games of five ask 25 of the fixture's 57 persons; the sixth keeps off all of them.
TEST_F(JournalGameTest, AFreeGameAfterFiveGamesAsksNoneOfTheirPersons) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings({.type = PrefsValues::QuestionsType::TEXT});
    std::set<std::int32_t> earlier;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(player.Start(GameStart::Request::Free()));
        for (int question = 1; question <= 5; ++question) {
            const std::int32_t person = player.state().GetCorrectPerson()->id;
            // Round 5 is the sixth game. The check stands before the insert, so a person asked
            // twice within that game would fail it as well.
            if (round == 5) {
                EXPECT_EQ(earlier.count(person), 0u) << "person " << person << " asked again";
            }
            earlier.insert(person);
            player.Answer(true);
            if (question < 5) {
                player.Continue();
            }
        }
    }
    // Six games of five give 30 questions, and 30 different persons means that none came twice, in
    // the first five games either.
    EXPECT_EQ(earlier.size(), 30u);
}

// Free games one after another repeat only the persons the pool forces: never-asked persons
// come first, then those asked longest ago. Over all the games, no more persons come again
// than the questions asked beyond the persons in play.
struct RepeatsCase {
    const char* name;
    QuizDatabase database;
    // One entry for each game, in the order played; the value is that game's number of questions.
    std::vector<PrefsValues::QuestionsNumber> games;
};

// GoogleTest finds this by name when it describes a parameter, and would otherwise print the
// struct as raw bytes.
void PrintTo(const RepeatsCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class FewerRepeats : public JournalGameTest, public ::testing::WithParamInterface<RepeatsCase> {};

TEST_P(FewerRepeats, FreeGamesRepeatOnlyWhatThePoolForces) {
    const RepeatsCase& c = GetParam();
    // The real database needs the portrait pack. Where that is absent only these cases are
    // skipped, and those on the fixture still run.
    if (c.database == QuizDatabase::Real) {
        if (const std::string missing = testing::GameAssets::MissingPortraitPack();
            !missing.empty()) {
            GTEST_SKIP() << missing;
        }
    }
    GamePlayer player(c.database);
    std::set<std::int32_t> earlier;
    int asked = 0;
    int repeats = 0;
    int inPlay = 0;
    for (std::size_t round = 0; round < c.games.size(); ++round) {
        SCOPED_TRACE(round);
        // Stored anew before each start, because the number of questions can change from game to
        // game.
        testing::StoreSettings({.timer = PrefsValues::Timer::NINETY_SECONDS,
                                .questions = c.games[round],
                                .answers = PrefsValues::AnswersNumber::FOUR,
                                .type = PrefsValues::QuestionsType::TEXT});
        ASSERT_TRUE(player.Start(GameStart::Request::Free()));
        // Counted once the game has started and overwritten each round, so the bound at the end
        // uses the count from the last game.
        inPlay = static_cast<int>(
            SQLiter::SQLDatabaseManager::GetInstance()->GetAllActivePeopleFromDbList().size());
        std::set<std::int32_t> thisGame;
        while (true) {
            thisGame.insert(player.state().GetCorrectPerson()->id);
            ++asked;
            player.Answer(true);
            // Looked at between answering and continuing, since the last question has nothing
            // after it.
            if (player.state().isGameOver()) {
                break;
            }
            player.Continue();
        }
        for (const std::int32_t person : thisGame) {
            // Goes over a set, so a person adds at most one repeat for each game, however often an
            // earlier game asked them.
            repeats += earlier.count(person) > 0 ? 1 : 0;
        }
        // Joined only after the counting; done earlier, each person of this game would count as a
        // repeat of themselves.
        earlier.insert(thisGame.begin(), thisGame.end());
    }
    // With all 57 fixture persons in play, eleven games of five ask 55, so no repeat is allowed.
    // Three games of fifteen and one of twenty ask 65, which allows 8. The max keeps the bound
    // from going below zero.
    EXPECT_LE(repeats, std::max(0, asked - inPlay)) << asked << " asked, " << inPlay << " in play";
}

using Q = PrefsValues::QuestionsNumber;
// The last fixture case runs out of new persons partway through a game: 45 are asked in the first
// three, 12 of the 57 are left, and the game of twenty has to take 8 again.
const RepeatsCase REPEATS_CASES[] = {
    {"EightGamesOfFifteen", QuizDatabase::Real, std::vector<Q>(8, Q::FIFTEEN)},
    {"AFiftyAfterThreeFifties", QuizDatabase::Real, std::vector<Q>(4, Q::FIFTY)},
    {"FixtureElevenGamesOfFive", QuizDatabase::Fixture, std::vector<Q>(11, Q::FIVE)},
    {"FixtureTwentyAfterThreeFifteens",
     QuizDatabase::Fixture,
     {Q::FIFTEEN, Q::FIFTEEN, Q::FIFTEEN, Q::TWENTY}},
};

// Names each test after its case instead of its index, so the names may hold only letters and
// digits and must differ from one another.
INSTANTIATE_TEST_SUITE_P(Games, FewerRepeats, ::testing::ValuesIn(REPEATS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kestrova
