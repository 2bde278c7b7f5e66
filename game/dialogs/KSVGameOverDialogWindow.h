#pragma once
// The round-over dialog's window: after every question it tells the player whether the answer
// was right, who the person was and what the answer earned; after the last question its next
// button takes the player to the summary. It closes an open confirmation before it shows.
//
// The end-of-game step (interstitial advert, switch to "SummaryScene", hand the state to the
// summary) reaches the screens and services through hooks they install, as they stand later in
// the build than the core. Without a summary hook the step logs that the summary is not loaded
// and the final dialog stays up.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/KSVQuizSolution.h"
#include "engine/core/Component.h"
#include "game/dialogs/GameDialogType.h"

namespace Kestrova {
class KSVGameState;
}

namespace Kestrova::Dialogs {

class KSVConfirmDialogWindow;
class KSVGameSceneDialogActions;
class KSVRoundOverDialogManager;

class KSVGameOverDialogWindow final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.Dialogs.KSVGameOverDialogWindow";

    // Shows a full-screen advert (only logs when none is loaded).
    using InterstitialHook = std::function<void()>;
    // Switches to "SummaryScene" and hands it the finished game; false when it could not.
    using SummaryHook = std::function<bool(std::shared_ptr<const KSVGameState>)>;
    // An empty function removes the hook.
    static void SetInterstitialHook(InterstitialHook hook);
    static void SetSummaryHook(SummaryHook hook);

    // The dialog for the question just scored; the final form when the game is over.
    void ShowRoundOverDialog(KSVQuizSolutionPtr userQuizAnswerItem,
                             std::shared_ptr<const KSVGameState> gameState);
    bool IsDialogOnTheScreen() const;
    void CloseDialog();

    // The next button after the last question.
    void EndOfGameAction(const std::shared_ptr<const KSVGameState>& gameState);
    // The info button: the validated encyclopaedia address in the browser.
    void OpenWebsiteAction(const std::string& url);

    KSVRoundOverDialogManager* roundOverDialogManager = nullptr;
    KSVGameSceneDialogActions* gameSceneController = nullptr;
    GameDialogType dialogType = GameDialogType::GAME_OVER_DIALOG;
    // The leave-game and hint confirmations, closed before this dialog shows.
    KSVConfirmDialogWindow* sureDialog = nullptr;
    KSVConfirmDialogWindow* hintSureDialog = nullptr;
};

}  // namespace Kestrova::Dialogs
