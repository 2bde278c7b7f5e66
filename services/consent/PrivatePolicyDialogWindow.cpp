/*
 * Connects the main menu's consent hook to a yes/no panel and turns each button into a recorded
 * choice followed by the caller's end action. AddTo builds the panel and a separate host object
 * for the window; Awake then publishes the window through a weak reference and the hook, and
 * OnDestroy takes both back. The hook reaches the window through that shared reference, and the
 * answers go to PrivatePolicyManager.
 */
#include "services/consent/PrivatePolicyDialogWindow.h"

#include <string>
#include <utility>

#include "core/TextLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Text.h"
#include "game/dialogs/GameDialogs.h"
#include "game/dialogs/KSVGameDialogManager.h"
#include "menus/MainMenuHooks.h"
#include "menus/privacy/PrivacyPolicyTexts.h"
#include "services/consent/PrivatePolicyManager.h"

namespace Kestrova {

namespace {

constexpr std::string_view TITLE_KEY = "attention_dialog";
constexpr std::string_view TITLE_DEFAULT = "Attention!";
// The consent text is long: most of the card's height is the text's.
constexpr float BODY_HEIGHT_PX = 1150.f;
constexpr int BODY_MIN_SIZE_PX = 24;

// The window that registered last. The reference is weak, so once that window is gone the hook
// finds nothing and returns without showing a dialog.
engine::WeakRef<PrivatePolicyDialogWindow>& OnTheMenu() {
    static engine::WeakRef<PrivatePolicyDialogWindow> window;
    return window;
}

void ShowOnTheMenu(std::function<void()> endAction) {
    if (PrivatePolicyDialogWindow* window = OnTheMenu().Get()) {
        window->ShowPrivatePolicyDialog(std::move(endAction));
    }
}

// Builds the callback for one button; record is the PrivatePolicyManager method that stores that
// answer. The manager is looked up when the button is pressed, not when the dialog opens, and
// without one the end action still runs. The choice is recorded first, so the end action can
// already read it.
template <class Record>
std::function<void()> Answer(Record record, std::function<void()> endAction) {
    return [record, endAction = std::move(endAction)] {
        if (PrivatePolicyManager* manager = PrivatePolicyManager::instance()) {
            (manager->*record)();
        }
        if (endAction) {
            endAction();
        }
    };
}

}  // namespace

PrivatePolicyDialogWindow& PrivatePolicyDialogWindow::AddTo(engine::GameObject& canvas) {
    Dialogs::KSVGameDialogManager& panel =
        Dialogs::BuildConfirmationDialog(canvas, std::string(PANEL_NAME), BODY_HEIGHT_PX);
    if (panel.descText != nullptr) {
        panel.descText->SetMinSize(BODY_MIN_SIZE_PX);
    }
    // The keys start on No: consent is given by choosing Yes, never by an Enter meant for
    // something else.
    if (auto* focus = panel.containerGameOverPanelObject->GetComponent<engine::FocusScope>()) {
        focus->SetMainControls({panel.noGameButton});
    }
    // The window stays active while the panel is closed.
    engine::GameObject& host = canvas.CreateChild("PrivatePolicyDialogWindow");
    auto& window = host.AddComponent<PrivatePolicyDialogWindow>();
    // Set after AddComponent has returned, so code that runs within that call still sees a null
    // panel.
    window.dialogGameManager = &panel;
    return window;
}

void PrivatePolicyDialogWindow::Awake() {
    // A newer window replaces the one registered before it.
    OnTheMenu() = engine::WeakRef<PrivatePolicyDialogWindow>(this);
    MainMenuHooks::Current().showConsentDialog = ShowOnTheMenu;
}

void PrivatePolicyDialogWindow::Start() {
    if (debuggerEnabled) {
        engine::Debug::Log(engine::Format("{0}: start", loggerClassName));
    }
}

void PrivatePolicyDialogWindow::OnDestroy() {
    // A menu loaded anew may have put its own window in place already.
    if (OnTheMenu().Get() == this) {
        OnTheMenu().Reset();
        MainMenuHooks::Current().showConsentDialog = nullptr;
    }
}

void PrivatePolicyDialogWindow::ShowPrivatePolicyDialog(std::function<void()> endAction) {
    // Without a panel nothing is shown and endAction does not run.
    if (dialogGameManager == nullptr) {
        engine::Debug::LogWarning(engine::Format("{0}: no dialog panel", loggerClassName));
        return;
    }
    const std::string title = TextLookup::GetLangStringWithDefault(TITLE_KEY, TITLE_DEFAULT);
    const std::string text =
        TextLookup::GetLangStringWithDefault(PRIVATE_POLICY_ADS_DIALOG_TEXT_KEY,
                                             PRIVATE_POLICY_ADS_DIALOG_TEXT_DEFAULT) +
        "\n" +
        TextLookup::GetLangStringWithDefault(PRIVATE_POLICY_ADS_DIALOG_QUESTION_KEY,
                                             PRIVATE_POLICY_ADS_DIALOG_QUESTION_DEFAULT);
    // The yes button gets the "Disable" method, because allowing personalised adverts means
    // switching the non-personalised ones off. Each answer holds its own copy of endAction.
    dialogGameManager->ShowDialog(
        title, text, Answer(&PrivatePolicyManager::DisableNonPersonalisedAds, endAction),
        Answer(&PrivatePolicyManager::EnableNonPersonalisedAds, endAction), dialogType);
}

void PrivatePolicyDialogWindow::CloseDialog() {
    if (dialogGameManager != nullptr) {
        dialogGameManager->CloseDialog();
    }
}

bool PrivatePolicyDialogWindow::IsDialogOnTheScreen() const {
    return dialogGameManager != nullptr && dialogGameManager->IsDialogOnTheScreen();
}

}  // namespace Kestrova
