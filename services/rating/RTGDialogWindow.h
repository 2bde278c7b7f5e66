#pragma once
// The main menu's rate-this-game dialog: an untitled question whose yes button rates for good
// and opens the store page, and whose no button closes it and keeps the dialog away for the
// rest of the run, both at once. While it lives on the shown menu it answers the menu's
// rating-dialog hook. Main thread only.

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

class RTGDialogWindow final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.RTGDialogWindow";
    static constexpr std::string_view PANEL_NAME = "RTGDialog";

    Dialogs::KSVGameDialogManager* dialogGameManager = nullptr;
    Dialogs::GameDialogType dialogType = Dialogs::GameDialogType::RTG_DIALOG;
    bool debuggerEnabled = false;

    void ShowRTGDialog();
    void CloseDialog();
    bool IsDialogOnTheScreen() const;

    // The yes button.
    void OkRTGAction();
    // The no button: the panel closes by itself; the prompt is cancelled at once.
    void CancelAction();

    // Adds the dialog's panel and its window to the menu's canvas.
    static RTGDialogWindow& AddTo(engine::GameObject& canvas);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Kestrova
