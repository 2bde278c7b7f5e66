/*
 * Gathers a running game's answers in memory and passes them to the journal as one record at game
 * over; it also reads past games back to tell which persons were asked lately or should be
 * reviewed. Answer and GameOver share the pending game and recognise it by the address of its
 * state. Every access to the file goes through Journal(), which creates the journal when it is
 * first needed.
 */
#include "services/journal/JournalRecorder.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_set>
#include <utility>

#include "core/KSVGameState.h"
#include "database/DatabaseJobHelper.h"
#include "database/SQLDatabaseManager.h"
#include "engine/platform/Application.h"
#include "services/journal/ReviewList.h"

namespace Kestrova {

void JournalRecorder::Answer(const KSVGameState& state, const KSVQuizSolution& solution,
                             float secondsTaken) {
    // The first answer from another state starts a new record, so answers of a game that was left
    // unfinished do not mix with it.
    if (pendingState != &state) {
        pendingState = &state;
        pending = {};
    }
    GameJournal::Answer answer;
    answer.personId = solution.correctPerson ? solution.correctPerson->id : -1;
    answer.answerId = solution.userAnswerPerson ? solution.userAnswerPerson->id : -1;
    answer.secondsTaken = secondsTaken;
    // The type comes from the state's current entry, so the call must come before the state moves
    // on to the next question. Without an entry the type stays 0.
    if (const KSVQuizEntry* entry = state.GetCurrentQuizEntry()) {
        answer.quizType = static_cast<std::int32_t>(entry->typeQuiz);
    }
    pending.answers.push_back(answer);
}

void JournalRecorder::GameOver(const KSVGameState& state) {
    if (pendingState != &state) {
        pending = {};  // a game ended before any answer
    }
    pending.playedAt = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    pending.gameType = static_cast<std::int32_t>(state.rulesSet.gameType);
    pending.level = static_cast<std::int32_t>(state.rulesSet.level);
    pending.points = state.pointsWithBonuses;
    // The result is not needed here, because the journal itself keeps an unwritten game for its
    // next Append.
    Journal().Append(pending);
    // Only the address is held, never the state's ownership, so it is dropped once the game is
    // over.
    pendingState = nullptr;
    pending = {};
}

// Lists each person once, the latest asked first. If the newest game asked 5, 7, 5 and the one
// before it 7, 9, reading each backwards gives 5, 7, then 9.
std::vector<std::int32_t> JournalRecorder::RecentlyAskedPersons() {
    std::vector<std::int32_t> persons;
    std::unordered_set<std::int32_t> listed;
    for (const GameJournal::Game& game : Journal().LastGames(RECENT_GAMES)) {
        for (auto answer = game.answers.rbegin(); answer != game.answers.rend(); ++answer) {
            // Skips answers recorded without a person (-1), and persons already listed from a
            // later question.
            if (answer->personId >= 0 && listed.insert(answer->personId).second) {
                persons.push_back(answer->personId);
            }
        }
    }
    return persons;
}

std::vector<std::int32_t> JournalRecorder::ReviewPersons() {
    // Only a person the database has in play can be drawn into the review game. The menu may
    // come before any screen that made the database manager; it is kept once made.
    const SQLiter::SQLDatabaseManager& database = SQLiter::SQLDatabaseManager::GetOrCreate(
        std::string(DatabaseJobHelper::MANAGER_OBJECT_NAME));
    const std::vector<std::int32_t> ids = database.GetActivePersonIds();
    // A set, because the filter below looks persons up one by one.
    const std::unordered_set<std::int32_t> inPlay(ids.begin(), ids.end());
    return ReviewList::MissedPersons(
        Journal().LastGames(ReviewList::GAMES_READ),
        [&inPlay](std::int32_t personId) { return inPlay.count(personId) > 0; });
}

GameJournal& JournalRecorder::Journal() {
    const std::filesystem::path file = engine::Application::dataFolder() / GameJournal::FILE_NAME;
    // A changed data folder gets a journal of its own, so a reference from an earlier call must
    // not be kept across calls.
    if (!journal || file != journalFile) {
        journal = std::make_unique<GameJournal>(file);
        journalFile = file;
    }
    return *journal;
}

}  // namespace Kestrova
