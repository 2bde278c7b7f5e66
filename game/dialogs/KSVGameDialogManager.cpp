/*
 * Shows and hides one reusable message panel and ties the caller's callbacks to its buttons. The
 * ShowDialog overloads all lead to Show, where a null title or second event means that control is
 * hidden. Show counts up, activates the panel and binds the buttons; a press then runs the
 * caller's callback and after it the closing listener, which compares the count.
 */
#include "game/dialogs/KSVGameDialogManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kestrova::Dialogs {

namespace {

void SetShown(engine::Component* control, bool shown) {
    if (control != nullptr) {
        control->gameObject().SetActive(shown);
    }
}

}  // namespace

void KSVGameDialogManager::ShowDialog(const std::string& text, DialogEvent firstEvent,
                                      DialogEvent secondEvent, GameDialogType dialogType) {
    // Points to this function's own parameter, which lives until Show returns. The pointer is set
    // even for an empty callback, so the no button is still shown.
    Show(nullptr, text, std::move(firstEvent), &secondEvent, dialogType);
}

void KSVGameDialogManager::ShowDialog(const std::string& titleText, const std::string& text,
                                      DialogEvent firstEvent, DialogEvent secondEvent,
                                      GameDialogType dialogType) {
    Show(&titleText, text, std::move(firstEvent), &secondEvent, dialogType);
}

void KSVGameDialogManager::ShowDialog(const std::string& text, DialogEvent firstEvent,
                                      GameDialogType dialogType) {
    Show(nullptr, text, std::move(firstEvent), nullptr, dialogType);
}

void KSVGameDialogManager::ShowDialog(const std::string& titleText, const std::string& text,
                                      DialogEvent firstEvent, GameDialogType dialogType) {
    Show(&titleText, text, std::move(firstEvent), nullptr, dialogType);
}

bool KSVGameDialogManager::IsDialogOnTheScreen() const {
    return containerGameOverPanelObject != nullptr && containerGameOverPanelObject->activeSelf();
}

void KSVGameDialogManager::CloseDialog() {
    ClosePanel();
}

void KSVGameDialogManager::ButtonBinding::Bind(engine::Button* button, DialogEvent event,
                                               KSVGameDialogManager* closeOwner) {
    Clear(button);
    if (button == nullptr) {
        return;
    }
    if (event) {
        ids_.push_back(button->onClick().AddListener(std::move(event)));
    }
    if (closeOwner != nullptr) {
        // The caller's callback may tear the screen down, or show a follow-up on this panel:
        // close only a panel still alive and still showing the dialog that was pressed.
        engine::WeakRef<KSVGameDialogManager> owner(closeOwner);
        // Example: show 3 stores 3 here; if its callback shows a follow-up, the count becomes 4
        // and this listener leaves the panel up.
        const int show = closeOwner->showCount_;
        ids_.push_back(button->onClick().AddListener([owner, show] {
            KSVGameDialogManager* panel = owner.Get();
            if (panel != nullptr && panel->showCount_ == show) {
                panel->ClosePanel();
            }
        }));
    }
}

void KSVGameDialogManager::ButtonBinding::Clear(engine::Button* button) {
    if (button != nullptr) {
        // The ids belong to the button they were attached to, so a binding must be given the same
        // button each time.
        for (const auto id : ids_) {
            button->onClick().RemoveListener(id);
        }
    }
    ids_.clear();
}

void KSVGameDialogManager::BringUp() {
    if (containerGameOverPanelObject == nullptr) {
        return;
    }
    containerGameOverPanelObject->SetActive(true);
    containerGameOverPanelObject->SetAsLastSibling();
}

void KSVGameDialogManager::Show(const std::string* title, const std::string& text,
                                DialogEvent firstEvent, DialogEvent* secondEvent,
                                GameDialogType dialogType) {
    lastDialogType_ = dialogType;
    // Must come before Bind, which stores the count; raised afterwards, the stored number would
    // never match and a press would not close the panel.
    ++showCount_;
    BringUp();
    yesBinding_.Bind(yesButton, std::move(firstEvent), this);
    // Without a second event the no button keeps its earlier listeners and is hidden below; the
    // next show with two callbacks replaces them.
    if (secondEvent != nullptr) {
        noBinding_.Bind(noGameButton, std::move(*secondEvent), this);
    }
    if (descText != nullptr) {
        descText->SetText(text);
    }
    if (title != nullptr && titleText != nullptr) {
        titleText->SetText(*title);
    }
    SetShown(titleText, title != nullptr);
    SetShown(yesButton, true);
    SetShown(noGameButton, secondEvent != nullptr);
}

void KSVGameDialogManager::ClosePanel() {
    if (containerGameOverPanelObject == nullptr) {
        return;
    }
    containerGameOverPanelObject->SetActive(false);
    // Goes behind its siblings again; BringUp undoes this at the next show.
    containerGameOverPanelObject->SetAsFirstSibling();
}

}  // namespace Kestrova::Dialogs
