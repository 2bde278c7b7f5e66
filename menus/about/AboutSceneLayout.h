#pragma once
// The about screen's look on the 1080 x 1920 canvas: the top bar with the back button, the
// emblem, the game's name and its short story; a panel of the technical information (the three
// versions); a panel of the credits with the portraits' licence and the logo's source button;
// and, in the thumb's reach at the bottom, the invitation to write and the mail button.
// AboutScene.cpp wires the controller to it.

#include <vector>

#include "look/WidgetsBars.h"
#include "look/WidgetsButtons.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Kestrova {

// A label and the text it shows (a version, the studio's name).
struct AboutInfoRowParts {
    engine::Text* label = nullptr;
    engine::Text* value = nullptr;
};

struct AboutSceneParts {
    Look::TopBarParts topBar;
    engine::Text* title = nullptr;
    engine::Text* story = nullptr;
    engine::Text* technicalHeading = nullptr;
    AboutInfoRowParts gameVersion;
    AboutInfoRowParts adVersion;
    AboutInfoRowParts dataVersion;
    AboutInfoRowParts developedBy;
    AboutInfoRowParts logoAuthor;
    engine::Text* licence = nullptr;
    Look::ButtonParts logoSourceButton;  // hidden without a logo source page
    engine::Text* feedback = nullptr;
    Look::ButtonParts mailButton;
};

// Builds the content under `canvas` with English texts (the translations replace them).
AboutSceneParts BuildAboutLayout(engine::GameObject& canvas);

}  // namespace Kestrova
