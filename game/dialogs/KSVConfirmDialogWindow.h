#pragma once
// The common half of the game screen's two confirmation windows (leave game, buy hint): the
// fields of a dialog window, the start line, and the refusal - the panel closes at once through
// its own close, and 0.5 s later (game time, while this window's object is alive and active)
// the touch detector's GlobalTouchEnabled is set to true.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/dialogs/GameDialogType.h"

namespace Kestrova::Dialogs {

class KSVGameDialogManager;
class KSVGameSceneDialogActions;

class KSVConfirmDialogWindow : public engine::Component {
public:
    static constexpr float CANCEL_WAIT_SECONDS = 0.5f;

    bool IsDialogOnTheScreen() const;
    void CloseDialog();

    // The refusing callback; the panel's own close runs after it.
    void CancelAction();
    // After waitTime seconds, GlobalTouchEnabled = globalTouchEnabled.
    void WaitAndDoAction(float waitTime, bool globalTouchEnabled);

    KSVGameDialogManager* sureDialogGameManager = nullptr;
    KSVGameSceneDialogActions* gameSceneController = nullptr;
    GameDialogType dialogType;
    bool debuggerEnabled = false;

protected:
    KSVConfirmDialogWindow(GameDialogType initialType, std::string_view loggerName);

    void Start() override;

    // The title both confirmations share: "attention_dialog".
    static std::string AttentionTitle();
    // Button callbacks that do nothing once this window is gone.
    std::function<void()> ControllerEvent(void (KSVGameSceneDialogActions::*action)());
    std::function<void()> CancelEvent();
    template <class Window>
    static std::function<void()> WindowEvent(Window& window, void (Window::*action)()) {
        return [target = engine::WeakRef<Window>(window), action] {
            if (Window* w = target.Get()) {
                (w->*action)();
            }
        };
    }

private:
    std::string_view loggerName_;
};

}  // namespace Kestrova::Dialogs
