/*
 * Adds each finished game to lifetime counters in the preference store and renders them as text.
 * UpdateResultStats is the way in for a game: it adds the totals, files the game under one of
 * three results, then raises the two best values. The small increment helpers all end in
 * FlushedPrefs::AddInt, so each step is saved by itself unless a PreferenceBatch is open. The
 * reset and the text dump both run over one table of keys.
 */
#include "progress/StatsManager.h"

#include <array>

#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "progress/FlushedPrefs.h"

namespace Kestrova {

namespace {

using engine::PlayerPrefs;
using ResultState = KSVGameState::ResultState;

// The views point at string literals, so the table owns no memory and can be constexpr. A new key
// has to be added to the table, or the reset and the dump will miss it.
struct StatLine {
    std::string_view key;
    std::string_view label;
};

// Every key with its label in the text dump, in the order of both the dump and the reset.
constexpr std::array<StatLine, 11> STAT_LINES = {{
    {StatsManager::ALL_GAMES_NUMBER_STATS_KEY, "AllGames"},
    {StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY, "ClearWonGames"},
    {StatsManager::FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY, "FinishedWonGames"},
    {StatsManager::LOST_ALL_GAMES_NUMBER_STATS_KEY, "LostGames"},
    {StatsManager::CORRECT_ANSWERS_NUMBER_STATS_KEY, "CorrectAnswers"},
    {StatsManager::INCORRECT_ANSWERS_NUMBER_STATS_KEY, "IncorrectAnswers"},
    {StatsManager::WITHOUT_ANSWERS_NUMBER_STATS_KEY, "WithoutAnswers"},
    {StatsManager::ALL_POINTS_NUMBER_STATS_KEY, "AllPoints"},
    {StatsManager::BEST_POINTS_PER_GAME_NUMBER_STATS_KEY, "BestPointsPerGame"},
    {StatsManager::CURRENT_WIN_IN_ROW_KEY, "CurrentWinInRow"},
    {StatsManager::BEST_WIN_IN_ROW_KEY, "BestWinInRow"},
}};

}  // namespace

StatsManager& StatsManager::Instance() {
    return GetOrCreate(std::string(OBJECT_NAME));
}

// Nothing remembers which games were merged, so a second call with the same game counts it twice.
// The game is counted before its result is, and a stop between those saves leaves a total that
// ProgressConsistency reports; a PreferenceBatch around the call keeps them together.
void StatsManager::UpdateResultStats(const KSVGameState& gameState) {
    if (gameState.playState != KSVGameState::PlayState::STATE_OVER) {
        return;
    }
    IncrementAllGames();
    AddToStats(ALL_POINTS_NUMBER_STATS_KEY, gameState.pointsWithBonuses);
    const KSVGameState::AnswersNumber answers = gameState.GetUserAnswersCorrectnessNumber();
    AddToStats(CORRECT_ANSWERS_NUMBER_STATS_KEY, answers.correctAnswers);
    AddToStats(INCORRECT_ANSWERS_NUMBER_STATS_KEY, answers.incorrectAnswers);
    AddToStats(WITHOUT_ANSWERS_NUMBER_STATS_KEY, answers.withoutAnswers);

    switch (gameState.result) {
        // The current run is left as it is: a normal win neither extends nor ends it.
        case ResultState::STATE_NORMAL_WINNER:
            IncrementFinishedWon();
            break;
        case ResultState::STATE_WINNER_WITH_ALL_ANSWERS:
            IncrementClearWon();
            IncrementStats(CURRENT_WIN_IN_ROW_KEY);
            break;
        // Any result other than the two wins is counted as a loss.
        default:
            IncrementLost();
            UpdateGameStats(CURRENT_WIN_IN_ROW_KEY, 0);
            break;
    }

    if (gameState.pointsWithBonuses > GetGameStats(BEST_POINTS_PER_GAME_NUMBER_STATS_KEY)) {
        UpdateGameStats(BEST_POINTS_PER_GAME_NUMBER_STATS_KEY, gameState.pointsWithBonuses);
    }
    // Read back after the switch, so this game's own win is included. With run and best both at 2,
    // a clear win makes both 3; a loss then sets the run to 0 and the best stays 3.
    const std::int32_t currentRun = GetGameStats(CURRENT_WIN_IN_ROW_KEY);
    if (currentRun > GetGameStats(BEST_WIN_IN_ROW_KEY)) {
        UpdateGameStats(BEST_WIN_IN_ROW_KEY, currentRun);
    }
}

std::int32_t StatsManager::GetGameStats(std::string_view key) const {
    return PlayerPrefs::GetInt(key, 0);
}

void StatsManager::UpdateGameStats(std::string_view key, std::int32_t newValue) {
    FlushedPrefs::SetInt(key, newValue);
}

void StatsManager::IncrementAllGames() {
    IncrementStats(ALL_GAMES_NUMBER_STATS_KEY);
}

// Writes to PlayerPrefs directly, since going through FlushedPrefs would save once per key.
void StatsManager::ResetGameStats() {
    for (const StatLine& line : STAT_LINES) {
        PlayerPrefs::SetInt(line.key, 0);
    }
    PlayerPrefs::Save();
}

std::string StatsManager::GetAllStatsString() const {
    std::string text;
    for (const StatLine& line : STAT_LINES) {
        text += ' ';
        text += line.label;
        text += ": ";
        text += std::to_string(GetGameStats(line.key));
        text += ";\n";
    }
    return text;
}

void StatsManager::Awake() {
    ClaimSingleInstance(*this);
}

void StatsManager::Start() {
    // The instance is claimed in Awake, so by now a surplus copy can be told apart and does not
    // log the statistics.
    if (GetInstance() == this && isEnabledDebugLog) {
        engine::Debug::Log(GetAllStatsString());
    }
}

void StatsManager::OnDestroy() {
    ReleaseSingleInstance(*this);
}

void StatsManager::AddToStats(std::string_view key, std::int32_t added) {
    FlushedPrefs::AddInt(key, added);
}

void StatsManager::IncrementStats(std::string_view key) {
    AddToStats(key, 1);
}

void StatsManager::IncrementClearWon() {
    IncrementStats(CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY);
}

void StatsManager::IncrementFinishedWon() {
    IncrementStats(FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY);
}

void StatsManager::IncrementLost() {
    IncrementStats(LOST_ALL_GAMES_NUMBER_STATS_KEY);
}

}  // namespace Kestrova
