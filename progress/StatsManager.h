#pragma once
// Lifetime statistics over every finished game, free and level games alike, kept in the
// preference store (one integer per key, missing = 0; every write flushed at once). Fed once
// per finished game by the game screen; read by the statistics screen and the leaderboards.
// One long-lived instance that creates itself on first use (Instance).

#include <cstdint>
#include <string>
#include <string_view>

#include "core/KSVGameState.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace Kestrova {

class StatsManager : public engine::Component, public engine::SingleInstance<StatsManager> {
public:
    static constexpr std::string_view OBJECT_NAME = "StatsManager";

    static constexpr std::string_view ALL_GAMES_NUMBER_STATS_KEY = "gameStatsAllGames";
    static constexpr std::string_view CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY = "gameStatsAllWonClear";
    static constexpr std::string_view FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY =
        "gameStatsAllFinishedWon";
    static constexpr std::string_view LOST_ALL_GAMES_NUMBER_STATS_KEY = "gameStatsAllLost";
    static constexpr std::string_view CORRECT_ANSWERS_NUMBER_STATS_KEY =
        "gameStatsCorrectAnswersNumber";
    static constexpr std::string_view INCORRECT_ANSWERS_NUMBER_STATS_KEY =
        "gameStatsIncorrectAnswersNumber";
    static constexpr std::string_view WITHOUT_ANSWERS_NUMBER_STATS_KEY =
        "gameStatsWithoutAnswersNumber";
    static constexpr std::string_view ALL_POINTS_NUMBER_STATS_KEY = "gameStatsAllPoints";
    static constexpr std::string_view BEST_POINTS_PER_GAME_NUMBER_STATS_KEY =
        "gameStatsBestPointsPerGame";
    static constexpr std::string_view CURRENT_WIN_IN_ROW_KEY = "gameStatsCurrentWinInRow";
    static constexpr std::string_view BEST_WIN_IN_ROW_KEY = "gameStatsBestWinInRow";

    // The single instance; a new object "StatsManager" carrying it when there is none.
    static StatsManager& Instance();

    // Merges one finished game; does nothing unless its playState is STATE_OVER. The run of
    // wins counts clear wins only and only a loss breaks it.
    void UpdateResultStats(const KSVGameState& gameState);
    std::int32_t GetGameStats(std::string_view key) const;
    // Writes one key and flushes.
    void UpdateGameStats(std::string_view key, std::int32_t newValue);
    void IncrementAllGames();
    // All eleven keys to 0, flushed once.
    void ResetGameStats();
    // Eleven lines " Label: value;\n" in key order.
    std::string GetAllStatsString() const;

    bool isEnabledDebugLog = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddToStats(std::string_view key, std::int32_t added);
    void IncrementStats(std::string_view key);
    void IncrementClearWon();
    void IncrementFinishedWon();
    void IncrementLost();
};

}  // namespace Kestrova
