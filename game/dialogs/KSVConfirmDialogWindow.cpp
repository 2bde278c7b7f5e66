/*
 * Holds what the confirmation windows share: passing state and close requests to their panel, and
 * making callbacks for its buttons. A refusal runs CancelAction, which just schedules the touch
 * switch; the panel closes itself through its own listener. Panel and controller may both be
 * unset, in which case the calls do nothing or report no dialog.
 */
#include "game/dialogs/KSVConfirmDialogWindow.h"

#include "core/TextLookup.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "game/dialogs/KSVGameDialogManager.h"
#include "game/dialogs/KSVGameSceneDialogActions.h"

namespace Kestrova::Dialogs {

namespace {

constexpr std::string_view TITLE_KEY = "attention_dialog";
constexpr std::string_view TITLE_DEFAULT = "Attention!";

}  // namespace

// loggerName is kept as a view, so its characters must outlive the window, as a string literal's
// do.
KSVConfirmDialogWindow::KSVConfirmDialogWindow(GameDialogType initialType,
                                               std::string_view loggerName)
    : dialogType(initialType), loggerName_(loggerName) {}

bool KSVConfirmDialogWindow::IsDialogOnTheScreen() const {
    return sureDialogGameManager != nullptr && sureDialogGameManager->IsDialogOnTheScreen();
}

void KSVConfirmDialogWindow::CloseDialog() {
    if (sureDialogGameManager != nullptr) {
        sureDialogGameManager->CloseDialog();
    }
}

void KSVConfirmDialogWindow::CancelAction() {
    WaitAndDoAction(CANCEL_WAIT_SECONDS, true);
}

void KSVConfirmDialogWindow::WaitAndDoAction(float waitTime, bool globalTouchEnabled) {
    // Invoke belongs to this component: it does not run once the window is gone or inactive.
    Invoke(waitTime, [this, globalTouchEnabled] {
        // Tested when the delay ends, so a controller set or cleared in the meantime counts.
        if (gameSceneController != nullptr) {
            gameSceneController->SetGlobalTouchEnabled(globalTouchEnabled);
        }
    });
}

std::string KSVConfirmDialogWindow::AttentionTitle() {
    return TextLookup::GetLangStringWithDefault(TITLE_KEY, TITLE_DEFAULT);
}

std::function<void()> KSVConfirmDialogWindow::ControllerEvent(
    void (KSVGameSceneDialogActions::*action)()) {
    // The weak reference lets the callback outlive the window, and the controller is read at the
    // press, so it may be connected after the callback is made.
    return [target = engine::WeakRef<KSVConfirmDialogWindow>(this), action] {
        KSVConfirmDialogWindow* window = target.Get();
        if (window != nullptr && window->gameSceneController != nullptr) {
            (window->gameSceneController->*action)();
        }
    };
}

std::function<void()> KSVConfirmDialogWindow::CancelEvent() {
    return WindowEvent(*this, &KSVConfirmDialogWindow::CancelAction);
}

void KSVConfirmDialogWindow::Start() {
    if (debuggerEnabled) {
        engine::Debug::Log(engine::Format("{0}: start", loggerName_));
    }
}

}  // namespace Kestrova::Dialogs
