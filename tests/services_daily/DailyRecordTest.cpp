// The daily record on its own: days as text, one attempt a day, the streak over consecutive
// days, the shared line, and a stored day that is no date.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "core/KSVGameState.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ScopedLogCapture.h"
#include "services/daily/DailyRecord.h"

namespace Kestrova {
namespace {

using namespace std::chrono;

sys_days Day(int y, unsigned m, unsigned d) {
    return sys_days(year_month_day{year(y), month(m), day(d)});
}

class DailyRecordTest : public ::testing::Test {
protected:
    // The record lives in PlayerPrefs, so the store is emptied to let each test begin as a player
    // who never played. The date source reads today on each call, and tests change the day by
    // assigning to it.
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        DailyRecord::SetDateSource([this] { return today; });
    }
    // Removes the source before the fixture it points to is gone, and leaves no stored day or
    // streak to the next test.
    void TearDown() override {
        DailyRecord::SetDateSource(nullptr);
        engine::PlayerPrefs::DeleteAll();
    }
    sys_days today = Day(2026, 12, 24);
};

TEST_F(DailyRecordTest, DaysReadAndWriteAsIsoText) {
    EXPECT_EQ(DailyRecord::DayText(Day(2026, 12, 24)), "2026-12-24");
    EXPECT_EQ(DailyRecord::DayText(Day(2027, 1, 2)), "2027-01-02");
    // 2024 is a leap year, so 29 February is a real day here, while the same day in 2023 is among
    // the refused texts below.
    EXPECT_EQ(DailyRecord::ParseDay("2024-02-29"), Day(2024, 2, 29));
    // The refused texts fail in different ways: empty, a day or month that does not exist, a month
    // of one digit, and a trailing space. "26-12-24xx" and "abcd-ef-gh" have the right ten
    // characters in length, so a length check alone would let them through.
    for (const char* bad :
         {"", "2023-02-29", "2026-13-01", "2026-1-01", "26-12-24xx", "abcd-ef-gh", "2026-12-24 "}) {
        EXPECT_FALSE(DailyRecord::ParseDay(bad).has_value()) << bad;
    }
}

TEST_F(DailyRecordTest, OneAttemptADayAndTheStreakCountsConsecutiveDays) {
    // The rows run in order on one record. From 26 to 28 December a day is missed and the streak
    // falls to 1, the 29th makes it 2, and 1 January, three days later, starts again at 1.
    const struct {
        sys_days day;
        int streakAfter;
    } days[] = {
        {Day(2026, 12, 24), 1}, {Day(2026, 12, 25), 2},
        {Day(2026, 12, 26), 3}, {Day(2026, 12, 28), 1},  // a day missed
        {Day(2026, 12, 29), 2}, {Day(2027, 1, 1), 1},
    };
    for (const auto& d : days) {
        SCOPED_TRACE(DailyRecord::DayText(d.day));
        today = d.day;
        EXPECT_FALSE(DailyRecord::GetStatus().playedToday);
        const std::optional<std::uint64_t> seed = DailyRecord::Begin();
        ASSERT_TRUE(seed.has_value());
        // The seed comes from the day's text alone, which is what gives players on the same day
        // the same game.
        EXPECT_EQ(*seed, DailyRecord::SeedOf(DailyRecord::DayText(d.day)));
        const DailyRecord::Status status = DailyRecord::GetStatus();
        EXPECT_TRUE(status.playedToday);
        EXPECT_EQ(status.streak, d.streakAfter);
        // A refused attempt returns no seed and must leave the streak alone, so the status is read
        // once more after it.
        EXPECT_FALSE(DailyRecord::Begin().has_value()) << "a second attempt the same day";
        EXPECT_EQ(DailyRecord::GetStatus().streak, d.streakAfter);
    }
    // Shown the next day before playing, the streak still runs; a day later it is gone.
    today = Day(2027, 1, 2);
    EXPECT_EQ(DailyRecord::GetStatus().streak, 1);
    today = Day(2027, 1, 3);
    EXPECT_EQ(DailyRecord::GetStatus().streak, 0);
}

TEST_F(DailyRecordTest, TheResultMarksEveryQuestionAndMakesTheSharedLine) {
    // Begin comes first because it stores the day that the shared line names. Until Finish has run
    // there is no result, and the line is empty.
    ASSERT_TRUE(DailyRecord::Begin());
    EXPECT_EQ(DailyRecord::ShareText(), "") << "no result while the game runs";
    KSVGameState state;
    // The list is optional and has to be created before entries go in. Its four entries set the
    // total, whatever number of answers follows.
    state.quizList.emplace();
    for (int i = 0; i < 4; ++i) {
        state.quizList->emplace_back();
    }
    for (const bool right : {true, false, true}) {  // the fourth never reached
        auto solution = std::make_shared<KSVQuizSolution>();
        // The last argument says whether this person is the right answer. The three answers give
        // tick, cross, tick, and the fourth question, having none, becomes a cross: 2/4.
        auto answer = std::make_shared<KSVPerson>(1, "", nullptr, "", "male", right);
        solution->userAnswerPerson = answer;
        state.userQuizAnswerList.push_back(solution);
    }
    DailyRecord::Finish(state);
    EXPECT_EQ(DailyRecord::GetStatus().result, "2/4 ✔✘✔✘");
    EXPECT_EQ(DailyRecord::ShareText(), "Kestrova daily 2026-12-24: 2/4 ✔✘✔✘");
}

TEST_F(DailyRecordTest, AStoredDayThatIsNoDateIsReadAsNeverPlayed) {
    engine::PlayerPrefs::SetString(DailyRecord::LAST_DAY_KEY, "yesterday");
    // A streak of 9 next to an unreadable day must not survive: the status reads 0, and the next
    // attempt makes it 1 rather than 10.
    engine::PlayerPrefs::SetInt(DailyRecord::STREAK_KEY, 9);
    // Starts capturing before the status is read, since it is that read which logs the warning.
    const engine::ScopedLogCapture log;
    const DailyRecord::Status status = DailyRecord::GetStatus();
    EXPECT_FALSE(status.playedToday);
    EXPECT_EQ(status.streak, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stored day 'yesterday' is not a date"));
    ASSERT_TRUE(DailyRecord::Begin());
    EXPECT_EQ(DailyRecord::GetStatus().streak, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(DailyRecord::LAST_DAY_KEY), "2026-12-24");
}

TEST_F(DailyRecordTest, AStoredStreakAtTheTopOfTheRangeDoesNotOverflow) {
    // The stored day is the day before today, so the attempt continues the streak and would add
    // one to the largest 32-bit value. The streak has to stay at that maximum instead.
    engine::PlayerPrefs::SetString(DailyRecord::LAST_DAY_KEY, "2026-12-23");
    engine::PlayerPrefs::SetInt(DailyRecord::STREAK_KEY, std::numeric_limits<std::int32_t>::max());
    ASSERT_TRUE(DailyRecord::Begin());
    EXPECT_EQ(DailyRecord::GetStatus().streak, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace Kestrova
