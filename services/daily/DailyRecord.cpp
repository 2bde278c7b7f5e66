/*
 * Keeps one daily attempt in three preference keys: day, streak and result line. Begin uses up the
 * day and hands out the seed, Finish then rewrites the result as the game goes on, and GetStatus
 * and ShareText read back what is stored. Days are compared as whole sys_days and stored as
 * fixed-width text, so DayText and ParseDay must agree on the format.
 */
#include "services/daily/DailyRecord.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>

#include "core/KSVGameState.h"
#include "core/ResultMarks.h"
#include "core/SeededRandom.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"

namespace Kestrova {

namespace {

using engine::PlayerPrefs;

constexpr std::string_view LOGGER = "Kestrova.DailyRecord";

DailyRecord::DateSource& Source() {
    static DailyRecord::DateSource source;
    return source;
}

// The whole text must be a number: "12" gives 12, while "1x" and an empty text give nothing. A
// minus sign is accepted, so callers check the range themselves.
std::optional<int> ReadNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The stored day; a value that is no day is logged and read as no attempt at all.
std::optional<std::chrono::sys_days> StoredDay() {
    if (!PlayerPrefs::HasKey(DailyRecord::LAST_DAY_KEY)) {
        return std::nullopt;
    }
    const std::string text = PlayerPrefs::GetString(DailyRecord::LAST_DAY_KEY);
    const std::optional<std::chrono::sys_days> day = DailyRecord::ParseDay(text);
    if (!day) {
        engine::Debug::LogWarning(engine::Format(
            "{0}: stored day '{1}' is not a date; read as never played", LOGGER, text));
    }
    return day;
}

}  // namespace

void DailyRecord::SetDateSource(DateSource source) {
    Source() = std::move(source);
}

std::chrono::sys_days DailyRecord::Today() {
    if (const DateSource& source = Source()) {
        return source();
    }
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
}

std::string DailyRecord::DayText(std::chrono::sys_days day) {
    const std::chrono::year_month_day date(day);
    const int year = static_cast<int>(date.year());
    // Only four-digit years fit the stored format; other years give an empty text, which ParseDay
    // rejects.
    if (year < 0 || year > 9999) {
        return {};
    }
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", year, static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

std::optional<std::chrono::sys_days> DailyRecord::ParseDay(std::string_view text) {
    // Months and days need their leading zero: "2026-2-3" has 8 characters and is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int> year = ReadNumber(text.substr(0, 4));
    const std::optional<int> month = ReadNumber(text.substr(5, 2));
    const std::optional<int> day = ReadNumber(text.substr(8, 2));
    // Values below 1 are refused before the casts to unsigned, which would turn a negative number
    // into a huge one.
    if (!year || !month || !day || *month < 1 || *day < 1) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // Catches days the calendar lacks, such as 2026-02-30 or month 13.
    if (!date.ok()) {
        return std::nullopt;
    }
    return std::chrono::sys_days(date);
}

std::uint64_t DailyRecord::SeedOf(std::string_view dayText) {
    return SeededRandom::SeedOf(dayText);
}

DailyRecord::Status DailyRecord::GetStatus() {
    const std::chrono::sys_days today = Today();
    Status status;
    status.today = DayText(today);
    const std::optional<std::chrono::sys_days> last = StoredDay();
    if (last && *last > today) {
        engine::Debug::LogWarning(
            engine::Format("{0}: stored day {1} is after today {2}; counted as today's attempt",
                           LOGGER, DayText(*last), status.today));
    }
    status.playedToday = last && *last >= today;
    // The streak lives on if the last attempt was yesterday or later. With today 2026-12-24, a
    // last day of 12-23 keeps it and 12-22 leaves it at 0. A kept streak counts at least 1, even
    // when its stored number is missing or lower.
    if (last && *last >= today - std::chrono::days(1)) {
        status.streak = std::max(PlayerPrefs::GetInt(STREAK_KEY, 0), 1);
    }
    if (last) {
        status.result = PlayerPrefs::GetString(LAST_RESULT_KEY);
    }
    return status;
}

// The day is read once, through GetStatus, so the stored day and the seed match even if midnight
// passes during the call. Played yesterday with a streak of 4, it stores 5; after a missed day it
// stores 1.
std::optional<std::uint64_t> DailyRecord::Begin() {
    const Status status = GetStatus();
    if (status.playedToday) {
        return std::nullopt;
    }
    PlayerPrefs::SetString(LAST_DAY_KEY, status.today);
    // A damaged stored streak at the top of the range stays there rather than overflowing.
    const std::int32_t streak = status.streak < std::numeric_limits<std::int32_t>::max()
                                    ? status.streak + 1
                                    : status.streak;
    PlayerPrefs::SetInt(STREAK_KEY, streak);
    // Clears the previous attempt's result, so ShareText stays empty until Finish first runs for
    // this one.
    PlayerPrefs::SetString(LAST_RESULT_KEY, "");
    PlayerPrefs::Save();
    return SeedOf(status.today);
}

// Leaves the stored day alone, so a game that runs past midnight still belongs to the day it
// began. Each call replaces the whole line, so repeated calls are harmless.
void DailyRecord::Finish(const KSVGameState& state) {
    // Questions never reached (the player quit) count as missed.
    const auto length = static_cast<std::size_t>(std::max(state.QuizLength(), 0));
    PlayerPrefs::SetString(LAST_RESULT_KEY, ResultLine(AnswerMarks(state, length)));
    PlayerPrefs::Save();
}

std::string DailyRecord::ShareText() {
    const std::string day = PlayerPrefs::GetString(LAST_DAY_KEY);
    const std::string result = PlayerPrefs::GetString(LAST_RESULT_KEY);
    if (day.empty() || result.empty()) {
        return {};
    }
    return engine::Format("{0} daily {1}: {2}", engine::Application::productName(), day, result);
}

}  // namespace Kestrova
