/*
 * Owns the one JournalRecorder and connects it to the hooks through which the game screen hands
 * over answers and finished games and asks for recently asked persons, and the main menu asks for
 * review persons. The hooks capture nothing and look the recorder up on each call, so a copied
 * hook that outlives the removal does nothing or returns an empty list. Installing again replaces
 * the recorder, and whatever the old one had pending goes with it.
 */
#include "services/journal/JournalServices.h"

#include <memory>

#include "game/GameScreenHooks.h"
#include "menus/MainMenuHooks.h"
#include "services/journal/JournalRecorder.h"

namespace Kestrova {

namespace {

std::unique_ptr<JournalRecorder>& Recorder() {
    static std::unique_ptr<JournalRecorder> recorder;
    return recorder;
}

}  // namespace

void InstallJournalServices() {
    Recorder() = std::make_unique<JournalRecorder>();
    GameScreenHooks& hooks = GameScreenHooks::Current();
    hooks.journalAnswer = [](const KSVGameState& state, const KSVQuizSolution& solution,
                             float secondsTaken) {
        if (JournalRecorder* recorder = CurrentJournalRecorder()) {
            recorder->Answer(state, solution, secondsTaken);
        }
    };
    hooks.journalGameOver = [](const KSVGameState& state) {
        if (JournalRecorder* recorder = CurrentJournalRecorder()) {
            recorder->GameOver(state);
        }
    };
    hooks.recentlyAskedPersons = [] {
        JournalRecorder* recorder = CurrentJournalRecorder();
        return recorder != nullptr ? recorder->RecentlyAskedPersons() : std::vector<std::int32_t>{};
    };
    MainMenuHooks::Current().reviewPersons = [] {
        JournalRecorder* recorder = CurrentJournalRecorder();
        return recorder != nullptr ? recorder->ReviewPersons() : std::vector<std::int32_t>{};
    };
}

void RemoveJournalServices() {
    GameScreenHooks& hooks = GameScreenHooks::Current();
    hooks.journalAnswer = nullptr;
    hooks.journalGameOver = nullptr;
    hooks.recentlyAskedPersons = nullptr;
    MainMenuHooks::Current().reviewPersons = nullptr;
    // From here on CurrentJournalRecorder gives null, which each hook checks for.
    Recorder().reset();
}

JournalRecorder* CurrentJournalRecorder() {
    return Recorder().get();
}

}  // namespace Kestrova
