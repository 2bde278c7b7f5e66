#pragma once
// Collects the answers of the game being played and hands the finished game to the journal in
// the data folder (opened on first use, again when the data folder changed). Main thread only.
#include <filesystem>
#include <memory>
#include <vector>

#include "services/journal/GameJournal.h"

namespace Kestrova {

class KSVGameState;
class KSVQuizSolution;

class JournalRecorder {
public:
    void Answer(const KSVGameState& state, const KSVQuizSolution& solution, float secondsTaken);
    void GameOver(const KSVGameState& state);
    // Every person asked in the last RECENT_GAMES games, each once, the most recently asked
    // first (a new free game draws from the other end).
    std::vector<std::int32_t> RecentlyAskedPersons();
    // The persons of a review game (ReviewList), newest miss first, of those still in play.
    std::vector<std::int32_t> ReviewPersons();

    // Enough games to cover the whole pool several times over at the longest game length.
    static constexpr std::int32_t RECENT_GAMES = 60;
    // The journal of the current data folder.
    GameJournal& Journal();

private:
    std::unique_ptr<GameJournal> journal;
    std::filesystem::path journalFile;
    const KSVGameState* pendingState = nullptr;
    GameJournal::Game pending;
};

}  // namespace Kestrova
