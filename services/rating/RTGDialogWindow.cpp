/*
 * Builds the rating question on a menu canvas and carries the player's answer to RTGManager. AddTo
 * makes the panel and a separate window object; Awake then publishes the window through a shared
 * weak reference and the main menu's hook. A call of the hook finds the window, which opens the
 * panel with two button callbacks, and these end in ConfirmRTG or CancelRTG. Hook and callbacks
 * hold the window weakly, so a call that comes after its end does nothing.
 */
#include "services/rating/RTGDialogWindow.h"

#include <string>

#include "core/TextLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dialogs/GameDialogs.h"
#include "game/dialogs/KSVGameDialogManager.h"
#include "look/Elements.h"
#include "look/Theme.h"
#include "menus/MainMenuHooks.h"
#include "services/rating/RTGManager.h"

namespace Kestrova {

namespace {

constexpr std::string_view TEXT_KEY = "rateThisGameNEV";
constexpr std::string_view TEXT_DEFAULT =
    "Do you like this game? Would you mind to give it a good rate on the Store then?\n\n"
    "Thanks in Advance";
constexpr float BODY_HEIGHT_PX = 320.f;
// The dialog has no title: five gold stars stand in its place.
constexpr int TITLE_STARS = 5;
constexpr float TITLE_STAR_SIZE = 64.f;
constexpr float TITLE_STAR_GAP = 16.f;

// Hangs the stars under the title's own object, stretched over it, so they take the place of the
// title text, which ShowRTGDialog leaves empty.
void AddTitleStars(engine::Text* title) {
    if (title == nullptr) {
        return;
    }
    engine::GameObject& stars = title->gameObject().CreateChild("Stars");
    engine::RectTransform::Of(stars).Stretch();
    const float step = TITLE_STAR_SIZE + TITLE_STAR_GAP;
    for (int i = 0; i < TITLE_STARS; ++i) {
        engine::Image& star =
            Look::MakeIcon(stars, "Star" + std::to_string(i + 1), Look::Icon::StarFilled,
                           TITLE_STAR_SIZE, Look::Theme::GOLD);
        // Centres the row on the middle star: the step is 64 + 16 = 80, so star 0 sits at (0 - 2)
        // * 80 = -160, star 2 at 0 and star 4 at 160.
        const float x = (static_cast<float>(i) - (TITLE_STARS - 1) * 0.5f) * step;
        engine::RectTransform::Of(star.gameObject())
            .Place(engine::Vector2::HALF, {TITLE_STAR_SIZE, TITLE_STAR_SIZE}, {x, 0.f});
    }
}

// The window the hook opens, shared by all menus: the one that woke last holds it, and OnDestroy
// clears it only if it is still its own.
engine::WeakRef<RTGDialogWindow>& OnTheMenu() {
    static engine::WeakRef<RTGDialogWindow> window;
    return window;
}

void ShowOnTheMenu() {
    if (RTGDialogWindow* window = OnTheMenu().Get()) {
        window->ShowRTGDialog();
    }
}

// Wraps a member function as a button callback for the panel, which is an object of its own and
// keeps no window alive; the weak target is looked up at each press.
std::function<void()> WindowEvent(RTGDialogWindow& window, void (RTGDialogWindow::*action)()) {
    return [target = engine::WeakRef<RTGDialogWindow>(&window), action] {
        if (RTGDialogWindow* w = target.Get()) {
            (w->*action)();
        }
    };
}

}  // namespace

RTGDialogWindow& RTGDialogWindow::AddTo(engine::GameObject& canvas) {
    Dialogs::KSVGameDialogManager& panel =
        Dialogs::BuildConfirmationDialog(canvas, std::string(PANEL_NAME), BODY_HEIGHT_PX);
    AddTitleStars(panel.titleText);
    // The window stays active while the panel is closed: its delayed cancel runs there.
    engine::GameObject& host = canvas.CreateChild("RTGDialogWindow");
    auto& window = host.AddComponent<RTGDialogWindow>();
    // The panel is known only from here on; a ShowRTGDialog before that logs a warning and shows
    // nothing.
    window.dialogGameManager = &panel;
    return window;
}

void RTGDialogWindow::Awake() {
    OnTheMenu() = engine::WeakRef<RTGDialogWindow>(this);
    MainMenuHooks::Current().showRTGDialog = ShowOnTheMenu;
}

void RTGDialogWindow::Start() {
    if (debuggerEnabled) {
        engine::Debug::Log(engine::Format("{0}: start", loggerClassName));
    }
}

void RTGDialogWindow::OnDestroy() {
    // A menu loaded anew may have put its own window in place already.
    if (OnTheMenu().Get() == this) {
        // Reference and hook go together: clearing the hook for a window that was already replaced
        // would leave the new menu without its dialog.
        OnTheMenu().Reset();
        MainMenuHooks::Current().showRTGDialog = nullptr;
    }
}

void RTGDialogWindow::ShowRTGDialog() {
    if (dialogGameManager == nullptr) {
        engine::Debug::LogWarning(engine::Format("{0}: no dialog panel", loggerClassName));
        return;
    }
    dialogGameManager->ShowDialog("", TextLookup::GetLangStringWithDefault(TEXT_KEY, TEXT_DEFAULT),
                                  WindowEvent(*this, &RTGDialogWindow::OkRTGAction),
                                  WindowEvent(*this, &RTGDialogWindow::CancelAction), dialogType);
}

// Without a manager nothing is recorded and no store page is opened.
void RTGDialogWindow::OkRTGAction() {
    if (RTGManager* manager = RTGManager::instance()) {
        manager->ConfirmRTG();
    }
}

void RTGDialogWindow::CancelAction() {
    // Taken when given: a delayed step owned by this window would be dropped when the player
    // leaves the menu at once, and the prompt would come back in the same run.
    if (RTGManager* manager = RTGManager::instance()) {
        manager->CancelRTG();
    }
}

void RTGDialogWindow::CloseDialog() {
    if (dialogGameManager != nullptr) {
        dialogGameManager->CloseDialog();
    }
}

bool RTGDialogWindow::IsDialogOnTheScreen() const {
    return dialogGameManager != nullptr && dialogGameManager->IsDialogOnTheScreen();
}

}  // namespace Kestrova
