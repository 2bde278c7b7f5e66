/*
 * Compares the stored statistics and level counters with one another and describes each mismatch
 * in a line of text. It reads the store directly with the keys of StatsManager and
 * LevelAchievementManager, so neither manager needs an instance, and it writes nothing. The rules
 * are tested independently, so one broken value can produce several lines.
 */
#include "progress/ProgressConsistency.h"

#include <cstdint>
#include <string_view>

#include "core/LevelType.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "progress/LevelAchievementManager.h"
#include "progress/StatsManager.h"

namespace Kestrova {

namespace {

using engine::Format;

// A missing key reads as 0, so an empty store passes all the rules.
std::int32_t Stored(std::string_view key) {
    return engine::PlayerPrefs::GetInt(key, 0);
}

// The keys tested for negative values. The two points keys of StatsManager are not among them.
constexpr std::string_view COUNTERS[] = {
    StatsManager::ALL_GAMES_NUMBER_STATS_KEY,
    StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY,
    StatsManager::FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY,
    StatsManager::LOST_ALL_GAMES_NUMBER_STATS_KEY,
    StatsManager::CORRECT_ANSWERS_NUMBER_STATS_KEY,
    StatsManager::INCORRECT_ANSWERS_NUMBER_STATS_KEY,
    StatsManager::WITHOUT_ANSWERS_NUMBER_STATS_KEY,
    StatsManager::CURRENT_WIN_IN_ROW_KEY,
    StatsManager::BEST_WIN_IN_ROW_KEY,
};

}  // namespace

std::vector<std::string> ProgressConsistency::Faults() {
    std::vector<std::string> faults;
    for (const std::string_view key : COUNTERS) {
        if (Stored(key) < 0) {
            faults.push_back(Format("\"{0}\" is negative ({1})", key, Stored(key)));
        }
    }
    const std::int32_t games = Stored(StatsManager::ALL_GAMES_NUMBER_STATS_KEY);
    const std::int32_t clear = Stored(StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY);
    const std::int32_t normal = Stored(StatsManager::FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY);
    const std::int32_t lost = Stored(StatsManager::LOST_ALL_GAMES_NUMBER_STATS_KEY);
    // Summed in 64 bits, because three large 32-bit counts could overflow. With 3 clear wins, 4
    // normal wins and 5 losses the stored total must be 12; a total of 13 is what remains when a
    // game is counted but its result is not.
    if (static_cast<std::int64_t>(clear) + normal + lost != games) {
        faults.push_back(
            Format("all games {0} are not clear wins {1} + normal wins {2} + "
                   "losses {3}",
                   games, clear, normal, lost));
    }
    const std::int32_t run = Stored(StatsManager::CURRENT_WIN_IN_ROW_KEY);
    const std::int32_t bestRun = Stored(StatsManager::BEST_WIN_IN_ROW_KEY);
    // Equal is allowed: during a record run both values are the same.
    if (bestRun < run) {
        faults.push_back(
            Format("the best run of wins {0} is below the current one {1}", bestRun, run));
    }
    // Starts at 1 because 0 is LEVEL_UNDEFINED. Three wins with three starts pass, three wins with
    // two starts do not.
    for (std::int32_t n = 1; n <= LEVEL_COUNT; ++n) {
        const auto level = static_cast<LevelType>(n);
        const std::int32_t won = Stored(LevelAchievementManager::GetLevelWonKey(level));
        const std::int32_t started = Stored(LevelAchievementManager::GetLevelLaunchKey(level));
        if (won > started) {
            faults.push_back(
                Format("level {0} was won {1} times but started only {2}", n, won, started));
        }
    }
    return faults;
}

// Checks nothing itself, so the numbers it prints need not add up; Faults tells whether they do.
std::string ProgressConsistency::Summary() {
    return Format(
        "games {0} = clear wins {1} + normal wins {2} + losses {3}; answers: {4} "
        "correct, {5} wrong, {6} unanswered",
        Stored(StatsManager::ALL_GAMES_NUMBER_STATS_KEY),
        Stored(StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY),
        Stored(StatsManager::FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY),
        Stored(StatsManager::LOST_ALL_GAMES_NUMBER_STATS_KEY),
        Stored(StatsManager::CORRECT_ANSWERS_NUMBER_STATS_KEY),
        Stored(StatsManager::INCORRECT_ANSWERS_NUMBER_STATS_KEY),
        Stored(StatsManager::WITHOUT_ANSWERS_NUMBER_STATS_KEY));
}

}  // namespace Kestrova
