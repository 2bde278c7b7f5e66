#pragma once
// The copyright dialog of the gallery, laid out in the theme: dimmed backdrop, card with the
// gold title, "Author:" and the author's name under it, the licence's name, the two link
// buttons side by side and OK at the bottom. Starts closed.
//
// Paths under `parent`: "CopyrightDialog/Card/{Title, Text, Content/{Author, License,
// SourceButton, LicenseButton}, YesButton}"; the window sits on "CopyrightDialogWindow".

#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Kestrova::Dialogs {

class KSVCopyrightDialogManager;
class KSVCopyrightDialogWindow;

struct CopyrightDialogParts {
    KSVCopyrightDialogManager* panel = nullptr;
    KSVCopyrightDialogWindow* window = nullptr;
    engine::Text* okLabel = nullptr;
    // Labels the dialog fills (author, licence, link buttons): fitted and shortened.
    std::vector<engine::Text*> filledLabels;
};

// Build it after the rest of the screen so that it lies on top; `parent` should fill the canvas.
CopyrightDialogParts BuildCopyrightDialog(engine::GameObject& parent);

}  // namespace Kestrova::Dialogs
