#pragma once
// The daily game's record in the preference store: the UTC day of the last attempt, the streak
// of consecutive days played and the last result. One attempt a day: it counts when the game
// starts, so quitting and starting again does not give a second draw, and a stored day after
// today (the clock moved back) counts as today's attempt. The date comes from an
// injectable source (the system clock's UTC day by default). Main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrova {

class KSVGameState;

class DailyRecord {
public:
    static constexpr std::string_view LAST_DAY_KEY = "dailyLastDay";        // "2026-12-24"
    static constexpr std::string_view STREAK_KEY = "dailyStreak";           // days in a row
    static constexpr std::string_view LAST_RESULT_KEY = "dailyLastResult";  // "8/10 ✔✔✘…"

    using DateSource = std::function<std::chrono::sys_days()>;

    struct Status {
        std::string today;         // "2026-12-24"
        bool playedToday = false;  // today's attempt is used
        std::int32_t streak = 0;   // 0 once a day was missed
        std::string result;        // the last attempt's "8/10 ✔✔✘…", so far while it runs
    };

    // The day every later call reads; an empty source is the system clock's UTC day.
    static void SetDateSource(DateSource source);
    static std::chrono::sys_days Today();
    // "YYYY-MM-DD"; nothing for text that is not one.
    static std::string DayText(std::chrono::sys_days day);
    static std::optional<std::chrono::sys_days> ParseDay(std::string_view text);
    // The draw's seed of a day: the same for every player on that day.
    static std::uint64_t SeedOf(std::string_view dayText);

    static Status GetStatus();
    // Today's attempt: counts the streak and saves; the seed of today's draw, or nothing when
    // today's attempt was used already.
    static std::optional<std::uint64_t> Begin();
    // The daily game's result so far ("8/10" and a mark per question, the questions not yet
    // answered as missed), kept with the day: written after every answer and at the end.
    static void Finish(const KSVGameState& state);
    // "Kestrova daily 2026-12-24: 8/10 ✔✔✘…" of the last attempt; empty before the first
    // attempt ended.
    static std::string ShareText();
};

}  // namespace Kestrova
