/*
 * Extends the frame's dialog with the credit lines and two link buttons. One call opens the frame
 * first, then hides its cancel button, fills the four labels and replaces both link actions, so
 * nothing from the person shown before is left over.
 */
#include "screens/gallery/KSVCopyrightDialogManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kestrova::Dialogs {

namespace {

// An empty text is written too, which wipes the line of the previous opening; a label that is not
// set is skipped.
void ShowLine(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
        label->gameObject().SetActive(true);
    }
}

}  // namespace

void KSVCopyrightDialogManager::ShowCopyrightDialog(
    const std::string& title, const std::string& authorDesc, const std::string& authorName,
    const std::string& sourceLinkTextValue, const std::string& licenseNameTextValue,
    const std::string& licenseLinkTextValue, DialogEvent okEvent, DialogEvent sourceLinkEvent,
    DialogEvent licenseLinkEvent, GameDialogType dialogType) {
    ShowDialog(title, authorDesc, std::move(okEvent), dialogType);
    if (noGameButton != nullptr) {
        // Done after ShowDialog, so that it has the last word over whatever the frame did with
        // this button.
        noGameButton->gameObject().SetActive(false);
    }
    ShowLine(authorNameText, authorName);
    ShowLine(sourceLinkText, sourceLinkTextValue);
    ShowLine(licenseNameText, licenseNameTextValue);
    ShowLine(licenseLinkText, licenseLinkTextValue);
    // The pages open over the dialog, which stays up.
    sourceBinding_.Bind(sourceLinkButton, std::move(sourceLinkEvent), nullptr);
    licenseBinding_.Bind(licenseLinkButton, std::move(licenseLinkEvent), nullptr);
}

}  // namespace Kestrova::Dialogs
