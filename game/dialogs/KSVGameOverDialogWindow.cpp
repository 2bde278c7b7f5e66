/*
 * Turns a scored question into the round-over panel and decides what its buttons do.
 * ShowRoundOverDialog builds the texts from the solution and the game state, closes a confirmation
 * that is still up, then picks one of two panel forms: go on to the next question, or end the
 * game. The button callbacks reach the window through a weak reference. The end step runs two
 * hooks kept in one mutex-guarded place for the whole program, so the summary hook must be
 * installed before the last button is pressed.
 */
#include "game/dialogs/KSVGameOverDialogWindow.h"

#include <mutex>
#include <utility>

#include "core/KSVGameState.h"
#include "core/TextLookup.h"
#include "database/ResourceManager.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "game/dialogs/KSVConfirmDialogWindow.h"
#include "game/dialogs/KSVGameSceneDialogActions.h"
#include "game/dialogs/KSVRoundOverDialogManager.h"
#include "game/dialogs/QuestionReportButton.h"

namespace Kestrova::Dialogs {

namespace {

// Only the key and the English default are constant. The lookup runs at each Get, so a dialog uses
// the text found when it is shown.
struct Text {
    std::string_view key;
    std::string_view defaultText;
    std::string Get() const { return TextLookup::GetLangStringWithDefault(key, defaultText); }
};

constexpr Text GAME_OVER_TITLE{"gameOverDialog", "Game Over!"};
constexpr Text SUMMARY_TITLE{"summaryDialog", "Summary!"};
constexpr Text ROUND_TITLE{"roundTitleOnDialog", "Round:"};
constexpr Text PERSON_IS{"personIsOnDialog", "Person is:"};
constexpr Text POINTS{"pointsOnDialog", "points"};
constexpr Text DIAMONDS{"diamondsDialog", "diamonds"};

// One set for all windows. The mutex guards both functions, so code that reads or replaces them
// has to hold it.
struct Hooks {
    std::mutex mutex;
    KSVGameOverDialogWindow::InterstitialHook interstitial;
    KSVGameOverDialogWindow::SummaryHook summary;
};

// A local static is built on the first call, so a hook can be installed even while other statics
// are still being initialised.
Hooks& EndOfGameHooks() {
    static Hooks hooks;
    return hooks;
}

// Either confirmation may be absent, and one that is not up gets no close call.
void CloseIfShown(KSVConfirmDialogWindow* window) {
    if (window != nullptr && window->IsDialogOnTheScreen()) {
        window->CloseDialog();
    }
}

}  // namespace

void KSVGameOverDialogWindow::SetInterstitialHook(InterstitialHook hook) {
    Hooks& hooks = EndOfGameHooks();
    const std::lock_guard lock(hooks.mutex);
    hooks.interstitial = std::move(hook);
}

void KSVGameOverDialogWindow::SetSummaryHook(SummaryHook hook) {
    Hooks& hooks = EndOfGameHooks();
    const std::lock_guard lock(hooks.mutex);
    hooks.summary = std::move(hook);
}

void KSVGameOverDialogWindow::ShowRoundOverDialog(KSVQuizSolutionPtr userQuizAnswerItem,
                                                  std::shared_ptr<const KSVGameState> gameState) {
    // The code below dereferences all three without checking again. Nothing has changed yet, so an
    // open confirmation stays up on this path.
    if (roundOverDialogManager == nullptr || !userQuizAnswerItem || !gameState) {
        engine::Debug::LogError(
            engine::Format("{0}: ShowRoundOverDialog without a panel, a solution or a game state",
                           loggerClassName));
        return;
    }
    const KSVQuizSolution& solution = *userQuizAnswerItem;
    const bool gameOver = gameState->isGameOver();
    const std::string title = gameOver ? GAME_OVER_TITLE.Get() : SUMMARY_TITLE.Get();
    // The index counts from 0: index 2 of 10 questions gives "Round: 3/10" with the default text.
    const std::string subTitle =
        engine::Format("{0} {1}/{2}", ROUND_TITLE.Get(), gameState->currentQuestionIndex + 1,
                       gameState->QuizLength());
    const std::string personName = solution.correctPerson ? solution.correctPerson->name : "";
    std::string desc = engine::Format("{0} {1}", PERSON_IS.Get(), personName);
    // An empty note adds nothing, so the description does not end in a bare line break.
    if (gameSceneController != nullptr && solution.correctPerson) {
        if (const std::string note =
                gameSceneController->PersonNoteLine(solution.correctPerson->id);
            !note.empty()) {
            desc += "\n" + note;
        }
    }

    CloseIfShown(sureDialog);
    CloseIfShown(hintSureDialog);

    // No page stays no page: a bare "https://" would open nothing useful.
    const std::string url = solution.correctPerson && !solution.correctPerson->website.empty()
                                ? ResourceManager::ValidateWebsite(solution.correctPerson->website)
                                : std::string();
    // A question without a chosen person counts as answered wrong.
    const bool isCorrect = solution.userAnswerPerson && solution.userAnswerPerson->isCorrectAnswer;
    const std::string points = engine::Format("+{0} {1}", solution.points, POINTS.Get());
    // The plus is written only for a right answer; otherwise the number brings its own sign. With
    // the default text, 3 gives "+3 diamonds" when right and -3 gives "-3 diamonds" when wrong.
    // The points line has a fixed plus, so 0 reads "+0 points".
    const std::string diamonds =
        engine::Format(isCorrect ? "+{0} {1}" : "{0} {1}", solution.diamonds, DIAMONDS.Get());

    // The panel keeps the callbacks after this call returns and may still hold them when the
    // window is gone. Get then gives null and they do nothing.
    const engine::WeakRef<KSVGameOverDialogWindow> self(this);
    auto openWebsite = [self, url] {
        if (KSVGameOverDialogWindow* window = self.Get()) {
            window->OpenWebsiteAction(url);
        }
    };
    if (gameOver) {
        // The captured shared pointer keeps the finished state alive until the press hands it to
        // the summary.
        auto endOfGame = [self, gameState] {
            if (KSVGameOverDialogWindow* window = self.Get()) {
                window->EndOfGameAction(gameState);
            }
        };
        roundOverDialogManager->ShowLastRoundOverDialog(
            title, desc, subTitle, solution.correctSprite, isCorrect, points, diamonds, endOfGame,
            openWebsite, dialogType);
    } else {
        // gameSceneController is read at the press, not now, so the value it has then counts.
        auto nextQuestion = [self] {
            KSVGameOverDialogWindow* window = self.Get();
            if (window != nullptr && window->gameSceneController != nullptr) {
                window->gameSceneController->ShowNextQuestion();
            }
        };
        roundOverDialogManager->ShowRoundOverDialog(title, desc, subTitle, solution.correctSprite,
                                                    isCorrect, points, diamonds, nextQuestion,
                                                    openWebsite, dialogType);
    }
    // The report is read from the state's current entry and from which answers are still active on
    // the board, so it has to be made now, before the next question replaces them.
    if (QuestionReportButton* report = roundOverDialogManager->reportButton) {
        report->Arm(MakeQuestionReport(solution, *gameState));
    }
}

bool KSVGameOverDialogWindow::IsDialogOnTheScreen() const {
    return roundOverDialogManager != nullptr && roundOverDialogManager->IsDialogOnTheScreen();
}

void KSVGameOverDialogWindow::CloseDialog() {
    if (roundOverDialogManager != nullptr) {
        roundOverDialogManager->CloseDialog();
    }
}

void KSVGameOverDialogWindow::EndOfGameAction(
    const std::shared_ptr<const KSVGameState>& gameState) {
    InterstitialHook interstitial;
    SummaryHook summary;
    {
        // Both hooks are copied under the lock and called after its release. A hook that calls one
        // of the setters would otherwise lock the same mutex twice on one thread.
        Hooks& hooks = EndOfGameHooks();
        const std::lock_guard lock(hooks.mutex);
        interstitial = hooks.interstitial;
        summary = hooks.summary;
    }
    if (interstitial) {
        interstitial();
    }
    // The empty check comes first because calling an empty std::function throws.
    if (!summary || !summary(gameState)) {
        engine::Debug::LogWarning(
            engine::Format("{0}: SummaryScene is not loaded; the final dialog stays on the screen",
                           loggerClassName));
    }
}

void KSVGameOverDialogWindow::OpenWebsiteAction(const std::string& url) {
    // ShowRoundOverDialog passes an empty address when there is no person or the person has no
    // website.
    if (url.empty()) {
        engine::Debug::LogWarning(
            engine::Format("{0}: the person has no encyclopaedia page", loggerClassName));
        return;
    }
    engine::Application::OpenURL(url);
}

}  // namespace Kestrova::Dialogs
