#pragma once

#include <string>

#include "look/WidgetsButtons.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Kestrova::Look {

// The bars at the edge of a screen and what sits in them.

// The top bar: a button at the left (back, or the game screen's menu), the title centred, and
// an empty slot at the right for a chip. The title may use the slot's width while it is empty;
// a screen that puts a chip there calls ReserveTrailingSlot. Anchored to the top of `canvas`,
// TOP_BAR_HEIGHT tall below safeTopPx. On a tall phone the canvas grows to the screen's edges; the
// web page keeps it inside the safe areas (notch, rounded corners), so no inset is needed there;
// pass Theme::SafeArea().top (and move the content down by as much) only where the canvas is
// drawn under a notch.
struct TopBarParts {
    engine::GameObject* root = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* background = nullptr;
    ButtonParts leading;
    engine::Text* title = nullptr;
    engine::GameObject* trailing = nullptr;  // right slot, DIAMOND_CHIP_WIDTH x CHIP_HEIGHT
};

TopBarParts MakeTopBar(engine::GameObject& canvas, std::string name, std::string title,
                       Icon leadingIcon = Icon::Back, float safeTopPx = 0.f);
// Narrows the title so that it keeps clear of a chip in the trailing slot.
void ReserveTrailingSlot(TopBarParts& bar);

// The diamond counter: a pill with the cyan diamond and the count; tappable (the reward
// dialog). Fills its parent's centre at DIAMOND_CHIP_WIDTH x CHIP_HEIGHT.
inline constexpr float DIAMOND_CHIP_WIDTH = 240.f;

struct ChipParts {
    engine::GameObject* root = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Button* button = nullptr;
    engine::Image* background = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* value = nullptr;
};

ChipParts MakeDiamondChip(engine::GameObject& parent, std::string name, std::string value,
                          float widthPx = DIAMOND_CHIP_WIDTH);

}  // namespace Kestrova::Look
