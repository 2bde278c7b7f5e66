#include "app/SoakRun.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/RightAnswerHint.h"
#include "app/SceneRegistry.h"
#include "core/LevelType.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/sdk/Analytics.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/RandomPlayer.h"
#include "progress/LevelAchievementManager.h"
#include "progress/ProgressConsistency.h"
#include "progress/StatsManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Kestrova::App {

namespace {

// A player who has not finished a game in this many moves is stuck somewhere (a screen with
// no way on); the soak takes them back to the first screen.
constexpr int MOVES_BEFORE_RESTART = 4000;
// So many moves without a finished game, restarts and quits included: no game can be played (a
// database without persons, say); the soak fails instead of running for ever.
constexpr long MOVES_WITHOUT_A_GAME = 5 * MOVES_BEFORE_RESTART;
constexpr int REPORT_EVERY_GAMES = 100;
// Memory may settle at a higher level (caches, the allocator); growth beyond this from the
// second fifth of the run to its last fifth is a leak.
constexpr long GROWTH_ALLOWED_KB = 48 * 1024;
constexpr int FEWEST_SAMPLES_TO_JUDGE = 20;

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long Median(std::vector<long> values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

int AllGames() {
    return engine::PlayerPrefs::GetInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY, 0);
}

// What a run did that only a won game or a purchase does, from what the data folder keeps.
struct RunCounts {
    int wins = 0;
    int unlocks = 0;    // levels open beyond the first
    int purchases = 0;  // levels bought with diamonds (the analytics log's events)
};

RunCounts CountsNow() {
    RunCounts counts;
    counts.wins =
        engine::PlayerPrefs::GetInt(StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY, 0) +
        engine::PlayerPrefs::GetInt(StatsManager::FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY, 0);
    for (std::int32_t n = 2; n <= LEVEL_COUNT; ++n) {
        const auto key = LevelAchievementManager::GetLevelKey(static_cast<LevelType>(n));
        counts.unlocks += engine::PlayerPrefs::GetInt(key, 0) == 1 ? 1 : 0;
    }
    const std::filesystem::path log = engine::sdk::Analytics::LogFile();
    if (std::filesystem::exists(log)) {
        for (const auto& event : engine::sdk::Analytics::ReadLog(log)) {
            counts.purchases +=
                event.name == Utils::AnalyticsHelper::UNLOCK_LEVEL_FOR_DIAMONDS_EVENT;
        }
    }
    return counts;
}

std::string CountsText(const RunCounts& counts) {
    return "wins " + std::to_string(counts.wins) + ", unlocks " + std::to_string(counts.unlocks) +
           ", purchases " + std::to_string(counts.purchases);
}

bool BackToFirstScreen(engine::testing::HeadlessDriver& driver, const Options& options) {
    engine::Application::ClearQuitRequest();
    if (!StartFirstScreen(options)) {
        return false;
    }
    return WaitForFirstScene(driver, options);
}

bool ReportFaults(const char* when) {
    const std::vector<std::string> faults = ProgressConsistency::Faults();
    for (const std::string& fault : faults) {
        std::fprintf(stderr, "soak: %s: %s\n", when, fault.c_str());
    }
    return faults.empty();
}

}  // namespace

int RunSoak(engine::testing::HeadlessDriver& driver, const Options& options) {
    // Store and advert links would start the desktop's opener for every tap on them.
    engine::Application::SetUrlOpener("true");
    engine::testing::RandomPlayer player(driver, options.seed);
    if (options.rightAnswersPercent > 0) {
        player.SetHint(RightAnswerTap, options.rightAnswersPercent);
    }
    const RunCounts before = CountsNow();
    const int firstGames = AllGames();
    int lastGames = firstGames;
    long moves = 0;
    long movesSinceGame = 0;
    int restarts = 0;
    long movesWithoutAGame = 0;
    std::vector<long> residentKb;
    const long startKb = ResidentKb();
    while (lastGames - firstGames < options.soakGames) {
        if (!player.Move()) {
            std::fprintf(stderr, "soak: move %ld (%s) was refused: %s\n", moves,
                         player.lastMove().c_str(), player.lastFault().c_str());
            return 1;
        }
        ++moves;
        ++movesSinceGame;
        if (++movesWithoutAGame > MOVES_WITHOUT_A_GAME) {
            std::fprintf(stderr,
                         "soak: no game finished in %ld moves (is there a person to ask about?)\n",
                         MOVES_WITHOUT_A_GAME);
            return 1;
        }
        if (engine::Application::IsQuitRequested() || movesSinceGame > MOVES_BEFORE_RESTART) {
            restarts += movesSinceGame > MOVES_BEFORE_RESTART ? 1 : 0;
            movesSinceGame = 0;
            if (!BackToFirstScreen(driver, options)) {
                std::fprintf(stderr, "soak: the first screen did not come back\n");
                return 1;
            }
        }
        const int games = AllGames();
        if (games == lastGames) {
            continue;
        }
        lastGames = games;
        movesSinceGame = 0;
        movesWithoutAGame = 0;
        residentKb.push_back(ResidentKb());
        if (!ReportFaults("after a game")) {
            return 1;
        }
        const int played = games - firstGames;
        if (played % REPORT_EVERY_GAMES == 0) {
            std::printf("soak: %d games, %ld moves, %ld KiB resident\n", played, moves,
                        residentKb.back());
            std::fflush(stdout);
        }
    }
    const std::size_t n = residentKb.size();
    const long earlyKb =
        Median(std::vector<long>(residentKb.begin() + static_cast<long>(n / 5),
                                 residentKb.begin() + static_cast<long>(2 * n / 5)));
    const long lateKb = Median(
        std::vector<long>(residentKb.begin() + static_cast<long>(4 * n / 5), residentKb.end()));
    std::printf("soak: seed %u: %d games, %ld moves, %d restarts from a stuck screen; %s\n",
                options.seed, lastGames - firstGames, moves, restarts,
                ProgressConsistency::Summary().c_str());
    const RunCounts after = CountsNow();
    std::printf("soak: in this run %s\n",
                CountsText({after.wins - before.wins, after.unlocks - before.unlocks,
                            after.purchases - before.purchases})
                    .c_str());
    std::printf("soak: resident memory %ld KiB at start, %ld KiB early, %ld KiB late\n", startKb,
                earlyKb, lateKb);
    if (static_cast<int>(n) >= FEWEST_SAMPLES_TO_JUDGE && lateKb - earlyKb > GROWTH_ALLOWED_KB) {
        std::fprintf(stderr, "soak: memory keeps growing: %ld KiB early, %ld KiB late\n", earlyKb,
                     lateKb);
        return 1;
    }
    return 0;
}

int RunProgressCheck() {
    const bool lost = engine::PlayerPrefs::store().progressLost();
    std::printf("%s\n", ProgressConsistency::Summary().c_str());
    std::printf("kept: %s\n", CountsText(CountsNow()).c_str());
    if (lost) {
        std::fprintf(stderr, "check-progress: the store could not be read\n");
    }
    return ReportFaults("check-progress") && !lost ? 0 : 1;
}

}  // namespace Kestrova::App
