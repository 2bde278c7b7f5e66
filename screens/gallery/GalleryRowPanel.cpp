/*
 * Switches a gallery row between a person's look and a locked one. UpdateGalleryRow sets the
 * number, removes the listeners of the previous fill and goes on to ShowPerson or ShowLocked; each
 * sets the texts, colours and marks of its own state, so the same row can be filled again for
 * another page. Start gives a row not yet filled an empty look with the lock. Controls that are
 * null are skipped throughout.
 */
#include "screens/gallery/GalleryRowPanel.h"

#include <string>
#include <utility>

#include "database/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "look/Theme.h"

namespace Kestrova {

namespace {

constexpr std::string_view UNKNOWN = "?";

void SetText(engine::Text* label, std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
}

void SetColor(engine::Text* label, engine::Color color) {
    if (label != nullptr) {
        label->SetColor(color);
    }
}

void SetShown(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject().SetActive(shown);
    }
}

}  // namespace

void GalleryRowPanel::Start() {
    // A row filled before it first ran keeps what it was given.
    if (filled_) {
        return;
    }
    SetText(counterText, {});
    SetText(personNameText, {});
    ShowPortrait({});
    SetText(questionMarkText, std::string(UNKNOWN));
    SetText(lockText, {});
    SetShown(lockText, true);
    SetShown(copyrightButton, false);
}

void GalleryRowPanel::UpdateGalleryRow(int questionNumber, const KSVPersonPtr& person,
                                       const engine::Sprite& personSprite, bool showPerson,
                                       CopyrightEvent copyrightEvent) {
    filled_ = true;
    SetText(counterText, engine::Format("{0}.", questionNumber));
    // Has to come before ShowPerson: listeners add up, and a tap on a refilled row would otherwise
    // open the earlier person's page as well.
    ClearButtons();
    // A null person gives a locked row even when showPerson is true.
    if (showPerson && person != nullptr) {
        ShowPortrait(personSprite);
        ShowPerson(*person, std::move(copyrightEvent));
    } else {
        ShowPortrait({});
        ShowLocked();
    }
}

void GalleryRowPanel::ShowPortrait(const engine::Sprite& personSprite) {
    if (personImage != nullptr) {
        personImage->SetSprite(personSprite);
        // Without a sprite the image is disabled, so nothing is drawn in its place; a later call
        // with the decoded portrait enables it again.
        personImage->SetEnabled(!personSprite.IsEmpty());
    }
}

const engine::Sprite& GalleryRowPanel::shownPortrait() const {
    // Gives the returned reference something lasting to refer to when the row has no image
    // control.
    static const engine::Sprite none;
    return personImage != nullptr ? personImage->sprite() : none;
}

void GalleryRowPanel::ShowPerson(const KSVPerson& person, CopyrightEvent copyrightEvent) {
    SetText(personNameText, person.name);
    SetColor(counterText, Look::Theme::GOLD);
    SetColor(personNameText, Look::Theme::TEXT);
    SetShown(questionMarkText, false);
    SetShown(lockText, false);
    // No page stays no page: a bare "https://" would open nothing useful.
    if (personButton != nullptr && !person.website.empty()) {
        personButton->onClick().AddListener(
            [url = ResourceManager::ValidateWebsite(person.website)] {
                engine::Application::OpenURL(url);
            });
    }
    if (copyrightButton != nullptr) {
        // Calling an empty std::function throws, so an empty event is not added; the button is
        // shown either way.
        if (copyrightEvent) {
            copyrightButton->onClick().AddListener(std::move(copyrightEvent));
        }
        SetShown(copyrightButton, true);
    }
}

// Adds no listeners. Together with the ClearButtons call made earlier in UpdateGalleryRow, this is
// what leaves the row without a reaction to touch.
void GalleryRowPanel::ShowLocked() {
    SetText(personNameText, std::string(UNKNOWN));
    SetColor(counterText, Look::Theme::CAPTION);
    SetColor(personNameText, Look::Theme::CAPTION);
    SetText(questionMarkText, std::string(UNKNOWN));
    SetShown(questionMarkText, true);
    SetShown(lockText, true);
    SetShown(copyrightButton, false);
}

void GalleryRowPanel::ClearButtons() {
    if (personButton != nullptr) {
        personButton->onClick().RemoveAllListeners();
    }
    if (copyrightButton != nullptr) {
        copyrightButton->onClick().RemoveAllListeners();
    }
}

}  // namespace Kestrova
