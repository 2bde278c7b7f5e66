/*
 * Shows a fixed message on a dialog panel and offers itself to the unlock dialog through a shared
 * weak reference. The most recently enabled window holds that reference, and the hook reaches the
 * window only through it. Both public ways to show the dialog end in Show, which wraps the
 * caller's follow-up into the button's action.
 */
#include "services/adverts/RewardedAdWindow.h"

#include <string>
#include <utility>

#include "core/TextLookup.h"
#include "engine/core/Object.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "game/dialogs/KSVGameDialogManager.h"
#include "screens/category/UnlockDialogHooks.h"

namespace Kestrova {

namespace {

constexpr std::string_view TITLE_KEY = "attention_dialog";
constexpr std::string_view TITLE_DEFAULT = "Attention!";
constexpr std::string_view TEXT_KEY = "rewardedAdCantBeShown";
constexpr std::string_view TEXT_DEFAULT = "Sorry, ad can't be shown at this moment.";

// The window the unlock level dialog is given while it is active.
engine::WeakRef<RewardedAdWindow>& HookedWindow() {
    static engine::WeakRef<RewardedAdWindow> window;
    return window;
}

}  // namespace

void RewardedAdWindow::OnEnable() {
    HookedWindow() = engine::WeakRef<RewardedAdWindow>(this);
    // Captures no window. If the hooked one is gone by the time of the call, no dialog appears and
    // okAction is not run.
    UnlockDialogHooks::Current().showRewardedAdDialog = [](std::function<void()> okAction) {
        if (RewardedAdWindow* window = HookedWindow().Get()) {
            window->ShowRewardedAdDialog(std::move(okAction));
        }
    };
}

void RewardedAdWindow::OnDisable() {
    // Only the window holding the hook gives it up. If a new window is enabled before the old one
    // is disabled, the old one finds the other here and leaves its hook in place.
    if (HookedWindow().Get() == this) {
        HookedWindow().Reset();
        UnlockDialogHooks::Current().showRewardedAdDialog = nullptr;
    }
}

void RewardedAdWindow::ShowRewardedAdDialog() {
    Show({});
}

void RewardedAdWindow::ShowRewardedAdDialog(OkAction okAction) {
    Show(std::move(okAction));
}

void RewardedAdWindow::Show(OkAction okAction) {
    // Without a panel there is no button to press, so the follow-up is dropped.
    if (dialogGameManager == nullptr) {
        engine::Debug::LogError(engine::Format("{0}: no dialog panel", loggerClassName));
        return;
    }
    if (debuggerEnabled) {
        engine::Debug::Log(engine::Format("{0}: ShowRewardedAdDialog", loggerClassName));
    }
    // The button's action may outlive this window, so it keeps a weak reference. With the window
    // gone, the close is skipped but the follow-up still runs.
    const engine::WeakRef<RewardedAdWindow> self(this);
    // OkRewardedAdAction: closed first, then the follow-up; the panel's own close after it
    // finds the dialog closed already (or the follow-up's new dialog, which it leaves up).
    auto ok = [self, okAction = std::move(okAction)] {
        if (RewardedAdWindow* window = self.Get()) {
            window->CloseDialog();
        }
        if (okAction) {
            okAction();
        }
    };
    // The English defaults stand in when the lookup has no text for the key.
    dialogGameManager->ShowDialog(TextLookup::GetLangStringWithDefault(TITLE_KEY, TITLE_DEFAULT),
                                  TextLookup::GetLangStringWithDefault(TEXT_KEY, TEXT_DEFAULT),
                                  std::move(ok), dialogType);
}

void RewardedAdWindow::CloseDialog() {
    if (dialogGameManager != nullptr) {
        dialogGameManager->CloseDialog();
    }
}

bool RewardedAdWindow::IsDialogOnTheScreen() const {
    return dialogGameManager != nullptr && dialogGameManager->IsDialogOnTheScreen();
}

}  // namespace Kestrova
