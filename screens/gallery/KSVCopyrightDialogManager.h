#pragma once
// The gallery's copyright panel: the frame's one-button dialog (title, "Author:" as its text,
// OK) plus the portrait's author, its licence's name, and two link buttons - the source and the
// licence - whose presses open their pages and leave the dialog up. The cancel button stays
// hidden. Only OK closes it.

#include "game/dialogs/KSVGameDialogManager.h"

namespace Kestrova::Dialogs {

class KSVCopyrightDialogManager : public KSVGameDialogManager {
public:
    // Opens the panel: title and authorDesc through the frame with okEvent on OK, the labels
    // shown and filled, and the link buttons' actions replaced by the two events (an absent
    // event leaves its button doing nothing).
    void ShowCopyrightDialog(const std::string& title, const std::string& authorDesc,
                             const std::string& authorName, const std::string& sourceLinkText,
                             const std::string& licenseNameText, const std::string& licenseLinkText,
                             DialogEvent okEvent, DialogEvent sourceLinkEvent,
                             DialogEvent licenseLinkEvent, GameDialogType dialogType);

    engine::Text* authorNameText = nullptr;
    engine::Text* sourceLinkText = nullptr;  // the source button's label
    engine::Text* licenseNameText = nullptr;
    engine::Text* licenseLinkText = nullptr;  // the licence button's label
    engine::Button* sourceLinkButton = nullptr;
    engine::Button* licenseLinkButton = nullptr;

private:
    ButtonBinding sourceBinding_;
    ButtonBinding licenseBinding_;
};

}  // namespace Kestrova::Dialogs
