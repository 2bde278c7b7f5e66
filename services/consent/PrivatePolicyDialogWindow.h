#pragma once
// The main menu's consent dialog: the consent text and question under "Attention!", with the
// yes button allowing personalised adverts and the no button refusing them; either records the
// choice, runs the caller's end action and closes the panel. While it lives on the shown menu
// it answers the menu's consent-dialog hook. Main thread only.

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "game/dialogs/GameDialogType.h"

namespace engine {
class GameObject;
}

namespace Kestrova {

namespace Dialogs {
class KSVGameDialogManager;
}

class PrivatePolicyDialogWindow final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.PrivatePolicyDialogWindow";
    // The panel's object under the menu's canvas.
    static constexpr std::string_view PANEL_NAME = "PrivatePolicyDialog";

    Dialogs::KSVGameDialogManager* dialogGameManager = nullptr;
    Dialogs::GameDialogType dialogType = Dialogs::GameDialogType::PRIVATE_POLICY_DIALOG;
    bool debuggerEnabled = false;

    // endAction (may be empty) runs after either answer.
    void ShowPrivatePolicyDialog(std::function<void()> endAction);
    void CloseDialog();
    bool IsDialogOnTheScreen() const;

    // Adds the dialog's panel and its window to the menu's canvas.
    static PrivatePolicyDialogWindow& AddTo(engine::GameObject& canvas);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Kestrova
