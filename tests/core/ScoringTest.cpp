/*
 * Pins the scoring arithmetic: points and diamonds per answer, the repair of a negative diamond
 * balance, and the bonuses at game over. The per-answer tests are pure calls with tables of
 * numbers. The repair tests work on the stored balance, where the returned value and the saved
 * value can differ within one call. The bonus test builds a finished game state by hand and lets
 * the helper write the results into it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "CoreTestSupport.h"
#include "core/KSVGamePointsHelper.h"
#include "core/KSVGameState.h"

namespace Kestrova {
namespace {

using Helper = KSVGamePointsHelper;
using PrefsValues::QuestionsNumber;
using PrefsValues::QuestionsType;
using PrefsValues::Timer;
using ResultState = KSVGameState::ResultState;

// Gives rows such as Stored<Timer>(4) a value with no enumerator, as a damaged store could.
template <typename E>
E Stored(std::int32_t number) {
    return static_cast<E>(number);
}

TEST(GamePointsHelperTest, PointsForAnswer) {
    struct Case {
        bool correct;
        std::int32_t wrongShown;
        Timer timer;
        QuestionsType type;
        std::int32_t points;
    };
    // The rows fit wrong answers shown times a type factor, plus a timer bonus. The factor is 5
    // for MIXED and 3 for TEXT or IMAGES; the bonus is 10, 6, 3 or 1 from the shortest to the
    // longest timer, and 0 for an unknown one. So 3 * 5 + 6 = 21 and 5 * 3 + 1 = 16. A wrong
    // answer gives 0.
    const Case cases[] = {
        {true, 3, Timer::THIRTY_SECONDS, QuestionsType::MIXED, 21},
        {true, 1, Timer::TEN_SECONDS, QuestionsType::MIXED, 15},
        {true, 5, Timer::TEN_SECONDS, QuestionsType::MIXED, 35},
        {true, 3, Timer::SIXTY_SECONDS, QuestionsType::TEXT, 12},
        {true, 5, Timer::NINETY_SECONDS, QuestionsType::IMAGES, 16},
        {true, 0, Timer::NINETY_SECONDS, QuestionsType::MIXED, 1},
        {true, 3, Stored<Timer>(4), QuestionsType::MIXED, 15},
        {true, 3, Stored<Timer>(-1), QuestionsType::TEXT, 9},
        {false, 3, Timer::TEN_SECONDS, QuestionsType::MIXED, 0},
        {false, 0, Timer::THIRTY_SECONDS, QuestionsType::TEXT, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::GetPointsForAnswer(c.correct, c.wrongShown, c.timer, c.type), c.points)
            << c.correct << " W=" << c.wrongShown << " " << ToString(c.timer) << " "
            << ToString(c.type);
    }
}

TEST(GamePointsHelperTest, DiamondsForAnswerFollowTheLevelCaps) {
    struct Case {
        std::int32_t level;
        std::int32_t streak;
        std::int32_t diamonds;
    };
    // The reward equals the streak up to the level's cap: at level 2 a streak of 7 gives 3. Levels
    // 0, 9, 10 and 11 have no cap, so 25 stays 25. A streak of 0 still earns 1.
    const Case cases[] = {
        {1, 1, 1},   {1, 2, 2},    {1, 3, 2}, {1, 9, 2},   {2, 2, 2},    {2, 3, 3},  {2, 7, 3},
        {3, 3, 3},   {3, 4, 3},    {5, 4, 4}, {5, 9, 5},   {8, 8, 8},    {8, 12, 8}, {9, 3, 3},
        {9, 25, 25}, {10, 12, 12}, {0, 3, 3}, {0, 40, 40}, {11, 14, 14}, {4, 0, 1},  {0, 0, 1},
    };
    for (const Case& c : cases) {
        const auto level = Stored<LevelType>(c.level);
        EXPECT_EQ(Helper::GetDiamondsPointsForAnswer(true, c.streak, level), c.diamonds)
            << "level " << c.level << " streak " << c.streak;
        // A wrong answer costs 3 diamonds whatever the level or streak, so the caps do not apply
        // to it.
        EXPECT_EQ(Helper::GetDiamondsPointsForAnswer(false, c.streak, level), -3);
    }
}

// Every level's cap, one row each: the streak counts up to the cap and no further; 0 for none.
TEST(GamePointsHelperTest, EveryLevelHasItsOwnStreakCap) {
    struct Row {
        LevelType level;
        std::int32_t cap;
    };
    const Row table[] = {
        {LevelType::LEVEL_UNDEFINED, 0}, {LevelType::LEVEL_1, 2},  {LevelType::LEVEL_2, 3},
        {LevelType::LEVEL_3, 3},         {LevelType::LEVEL_4, 4},  {LevelType::LEVEL_5, 5},
        {LevelType::LEVEL_6, 6},         {LevelType::LEVEL_7, 7},  {LevelType::LEVEL_8, 8},
        {LevelType::LEVEL_9, 0},         {LevelType::LEVEL_10, 0},
    };
    // Far above the largest cap of 8, so both the climb and the flat part are covered.
    constexpr std::int32_t LONG_STREAK = 50;
    for (const Row& row : table) {
        SCOPED_TRACE(static_cast<int>(row.level));
        for (std::int32_t streak = 1; streak <= LONG_STREAK; ++streak) {
            const std::int32_t expected = row.cap == 0 ? streak : std::min(streak, row.cap);
            // ASSERT ends the test at the first mismatch, since one wrong cap would otherwise fail
            // for dozens of streaks.
            ASSERT_EQ(Helper::GetDiamondsPointsForAnswer(true, streak, row.level), expected)
                << "streak " << streak;
        }
    }
}

// With one argument the result is the number itself, but at least 1. With three, the last argument
// applies once the first reaches the second, and below that the result is 1: (1, 2, 7) gives 1 and
// (2, 2, 7) gives 7.
TEST(GamePointsHelperTest, BonusMultipliers) {
    EXPECT_EQ(Helper::GetDiamondBonusMultiplier(0), 1);
    EXPECT_EQ(Helper::GetDiamondBonusMultiplier(4), 4);
    EXPECT_EQ(Helper::GetDiamondBonusMultiplier(0, 2, 2), 1);
    EXPECT_EQ(Helper::GetDiamondBonusMultiplier(1, 2, 7), 1);
    EXPECT_EQ(Helper::GetDiamondBonusMultiplier(2, 2, 7), 7);
}

class DiamondRepairTest : public testing::CoreFixture {};

TEST_F(DiamondRepairTest, NegativeBalanceReadsZeroAndIsRestoredToThirtyWhenSaving) {
    struct Case {
        std::optional<std::int32_t> stored;
        bool save;
        std::int32_t returned;
        std::int32_t onDisk;  // -100: key absent
    };
    // A missing key reads as 30 and is not written, even when saving. Zero is a valid balance and
    // is kept. A negative balance returns 0 either way, but becomes 30 on disk when saving is
    // asked for.
    const Case cases[] = {
        {std::nullopt, true, 30, -100},
        {std::nullopt, false, 30, -100},
        {0, true, 0, 0},
        {12, true, 12, 12},
        {-5, false, 0, -5},
        {-5, true, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stored.value_or(-100) << " save " << c.save);
        // Clears the previous row's key, without which the rows for a missing key would see an old
        // balance.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) {
            engine::PlayerPrefs::SetInt("healthDiamondNumber", *c.stored);
        }
        // Flushes the seed first, so that a later difference on disk comes from the helper.
        engine::PlayerPrefs::Save();
        EXPECT_EQ(Helper::ReinitPointsIfNeeded(c.save), c.returned);
        const auto disk = OnDisk();
        const auto found = disk.find("healthDiamondNumber");
        EXPECT_EQ(found == disk.end() ? -100 : found->second, c.onDisk);
    }
}

TEST_F(DiamondRepairTest, StoredMinusFiveIsZeroInAGameAndThirtyAtTheNextCounter) {
    engine::PlayerPrefs::SetInt("healthDiamondNumber", -5);
    // Constructing a game state clamps the negative balance for play without repairing the store,
    // as the next check confirms.
    EXPECT_EQ(KSVGameState().healthDiamonds, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("healthDiamondNumber"), -5);
    // The result reflects the balance before the repair, so the 30 written by this call is seen
    // from the next read onwards.
    EXPECT_EQ(Helper::ReinitPointsIfNeeded(true), 0) << "the counter shows 0 this time";
    EXPECT_EQ(OnDisk().at("healthDiamondNumber"), 30);
    EXPECT_EQ(KSVGameState().healthDiamonds, 30);
}

class GameOverBonusTest : public testing::CoreFixture {};

TEST_F(GameOverBonusTest, BonusesByResult) {
    struct Case {
        ResultState result;
        QuestionsNumber nominal;
        std::int32_t correctAnswers;
        std::int32_t diamonds;
        std::int32_t winner;
        std::int32_t diamondBonus;
    };
    // A win with all answers gives 10 points per nominal question, so FIFTY gives 500 even with 3
    // correct. A normal win gives 5 per correct answer: 7 * 5 = 35. Both add 3 points per diamond,
    // as in 12 * 3 = 36. A loser or an undefined result gets nothing, however many diamonds are
    // left.
    const Case cases[] = {
        {ResultState::STATE_WINNER_WITH_ALL_ANSWERS, QuestionsNumber::FIVE, 5, 12, 50, 36},
        {ResultState::STATE_WINNER_WITH_ALL_ANSWERS, QuestionsNumber::FIFTY, 3, 0, 500, 0},
        {ResultState::STATE_NORMAL_WINNER, QuestionsNumber::TEN, 7, 20, 35, 60},
        {ResultState::STATE_NORMAL_WINNER, QuestionsNumber::TEN, 0, 4, 0, 12},
        {ResultState::STATE_LOSER, QuestionsNumber::TEN, 9, 40, 0, 0},
        {ResultState::STATE_UNDEFINED, QuestionsNumber::TEN, 9, 40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.result));
        KSVGameState state;
        // One question more than the correct answers keeps the list from being empty when that
        // number is 0, and leaves one question unanswered.
        state.quizList = testing::MakeQuizList(c.correctAnswers + 1, 4);
        for (std::int32_t i = 0; i < c.correctAnswers; ++i) {
            auto solution = std::make_shared<KSVQuizSolution>();
            // The expected bonuses count these answers as correct, so the first person of each
            // question has to be the right one.
            solution->userAnswerPerson =
                (*state.quizList)[static_cast<std::size_t>(i)].peopleList[0];
            state.userQuizAnswerList.push_back(solution);
        }
        state.points = 100;
        // Replaces the balance that the constructor took from the store, so the row alone decides
        // the diamond bonus.
        state.healthDiamonds = c.diamonds;
        state.result = c.result;
        Helper::CountGameOverBonusPoints(state, c.nominal);
        EXPECT_EQ(state.bonusWinnerPoints, c.winner);
        EXPECT_EQ(state.bonusDiamondsPoints, c.diamondBonus);
        // Starting from 100 points shows that the bonuses are added to the score and do not
        // replace it.
        EXPECT_EQ(state.pointsWithBonuses, 100 + c.winner + c.diamondBonus);
    }
}

}  // namespace
}  // namespace Kestrova
