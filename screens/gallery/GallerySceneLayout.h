#pragma once
// The gallery's look on the 1080 x 1920 canvas: the top bar (back, title), the count of
// identified persons in a pill under it, ten compact rows (number, portrait frame with a
// question mark, name, and at the right either the copyright button or the lock), and the page
// control at the bottom. GalleryScene.cpp wires the controller to it.
//
// Paths under the canvas "GalleryCanvas": TopBar/Row/{LeadingButton, Title}, Count/Label,
// Rows/RowN/{Number, Picture/{Image, QuestionMark}, Title, Lock/Icon, CopyrightButton},
// PageControl/{PreviousButton, Page, NextButton}.

#include <string_view>
#include <vector>

#include "look/WidgetsBars.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Kestrova {

class GalleryRowPanel;

inline constexpr std::string_view GALLERY_CANVAS_NAME = "GalleryCanvas";

struct GallerySceneParts {
    Look::TopBarParts topBar;
    engine::Text* countText = nullptr;
    engine::GameObject* rowsPanel = nullptr;
    std::vector<GalleryRowPanel*> rows;
    engine::Text* pageText = nullptr;
    engine::Button* previousButton = nullptr;
    engine::Button* nextButton = nullptr;
    // Labels the screen fills (names, count): fitted and, when too long, shortened.
    std::vector<engine::Text*> filledLabels;
};

// Builds the content under `canvas`, rows empty; each row carries its GalleryRowPanel.
GallerySceneParts BuildGalleryLayout(engine::GameObject& canvas);

}  // namespace Kestrova
