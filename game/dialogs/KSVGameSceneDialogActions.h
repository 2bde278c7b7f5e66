#pragma once
// What the in-game dialogs call back on the game screen. KSVGameSceneController implements it;
// the dialogs stand below the game screen in the build, so they know it only through this.

#include <cstdint>
#include <string>

namespace Kestrova {
class KSVGameState;
}

namespace Kestrova::Dialogs {

class KSVGameSceneDialogActions {
public:
    // Round-over dialog, continue button while the game goes on.
    virtual void ShowNextQuestion() = 0;
    // Leave-game confirmations, yes buttons.
    virtual void QuitGameAndGoToMainMenu() = 0;
    virtual void QuitGameAndStartNewGame() = 0;
    // Hint bought: refresh the diamond counter, then hide one wrong answer.
    virtual void UpdateHintDiamondText() = 0;
    virtual void RemoveOneAnswer() = 0;
    // Whether a hint can be had now; the purchase charges nothing otherwise.
    virtual bool CanRemoveOneAnswer() const = 0;
    // The running game (the hint purchase takes its diamond there); null before NewGame.
    virtual KSVGameState* GetGameState() = 0;
    // GlobalTouchEnabled of the screen's touch detector, set 0.5 s after a refusal.
    virtual void SetGlobalTouchEnabled(bool enabled) = 0;
    // A line about the person for the round-over dialog (dates and description); empty for
    // games that show none.
    virtual std::string PersonNoteLine(std::int32_t personId) const = 0;

protected:
    ~KSVGameSceneDialogActions() = default;
};

}  // namespace Kestrova::Dialogs
