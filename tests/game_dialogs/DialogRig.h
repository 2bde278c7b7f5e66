/*
 * Makes dialog panels out of plain child objects and notes what the dialogs ask of the game
 * screen, so a manager can be driven without the real scene. The round-over wiring builds on the
 * frame wiring, which has to set the panel's root first. The panels hold plain pointers into the
 * object tree, so the screen object must outlive their use. The fake screen turns its actions into
 * strings in one list, which lets a test compare order and arguments together.
 */
#pragma once
// Bare dialog panels for the frame and window tests: the controls a screen builder would make,
// without layout, so presses go straight to the buttons' click events.

#include <string>
#include <vector>

#include "core/KSVGameState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogs/KSVGameDialogManager.h"
#include "game/dialogs/KSVGameSceneDialogActions.h"
#include "game/dialogs/KSVRoundOverDialogManager.h"

namespace Kestrova::Dialogs::Testing {

inline engine::Text& AddLabel(engine::GameObject& parent, std::string name) {
    return parent.CreateChild(std::move(name)).AddComponent<engine::Text>();
}

inline engine::Button& AddButton(engine::GameObject& parent, std::string name) {
    return parent.CreateChild(std::move(name)).AddComponent<engine::Button>();
}

// The event is invoked without a touch position, so a control lying over the button does not get
// in the way. The pointer must not be null.
inline void Press(engine::Button* button) {
    button->onClick().Invoke();
}

// Fills the frame's fields of `panel` with controls under a new closed root `name`.
inline void WireFrame(engine::GameObject& screen, KSVGameDialogManager& panel,
                      const std::string& name) {
    engine::GameObject& root = screen.CreateChild(name);
    panel.containerGameOverPanelObject = &root;
    panel.titleText = &AddLabel(root, "Title");
    panel.descText = &AddLabel(root, "Text");
    panel.yesButton = &AddButton(root, "YesButton");
    panel.noGameButton = &AddButton(root, "NoButton");
    root.SetActive(false);
}

inline void WireRoundOver(engine::GameObject& screen, KSVRoundOverDialogManager& panel) {
    // Has to come first, because it sets the container that the next line dereferences.
    WireFrame(screen, panel, "RoundOverDialog");
    engine::GameObject& root = *panel.containerGameOverPanelObject;
    panel.subTitleText = &AddLabel(root, "SubTitle");
    panel.personImg = &root.CreateChild("Portrait").AddComponent<engine::Image>();
    panel.correctText = &AddLabel(root, "Correct");
    panel.incorrectText = &AddLabel(root, "Incorrect");
    panel.pointsText = &AddLabel(root, "Points");
    panel.diamondText = &AddLabel(root, "Diamonds");
    panel.nextGameButton = &AddButton(root, "NextButton");
    panel.infoGameButton = &AddButton(root, "InfoButton");
}

// The game screen as the dialogs see it: records every call, in order, with the game time.
class FakeGameScene final : public KSVGameSceneDialogActions {
public:
    void ShowNextQuestion() override { calls.push_back("ShowNextQuestion"); }
    void QuitGameAndGoToMainMenu() override { calls.push_back("QuitGameAndGoToMainMenu"); }
    void QuitGameAndStartNewGame() override { calls.push_back("QuitGameAndStartNewGame"); }
    // Adds the balance at the time of the call: with 7 diamonds the entry is
    // "UpdateHintDiamondText:7". The game state must be set by then.
    void UpdateHintDiamondText() override {
        calls.push_back("UpdateHintDiamondText:" + std::to_string(gameState->healthDiamonds));
    }
    void RemoveOneAnswer() override { calls.push_back("RemoveOneAnswer"); }
    // Queries like this one answer from the fields below and leave no entry in the list.
    bool CanRemoveOneAnswer() const override { return canRemoveOneAnswer; }
    KSVGameState* GetGameState() override { return gameState; }
    void SetGlobalTouchEnabled(bool enabled) override {
        calls.push_back(enabled ? "GlobalTouchEnabled:true" : "GlobalTouchEnabled:false");
    }

    std::string PersonNoteLine(std::int32_t) const override { return personNote; }

    // Borrowed, not owned: the test sets it and keeps the state alive.
    KSVGameState* gameState = nullptr;
    bool canRemoveOneAnswer = true;
    std::string personNote;
    std::vector<std::string> calls;
};

}  // namespace Kestrova::Dialogs::Testing
