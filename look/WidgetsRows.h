#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "look/WidgetsButtons.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Kestrova::Look {

// Rows of settings and lists, and the page control under a list. Each is `widthPx` wide, sized
// but not placed (it sits in the parent's centre until the caller places parts.rect).

// A setting stepped through its values: the label at the left, then minus, the value and plus.
struct CounterRowParts {
    engine::GameObject* root = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* background = nullptr;
    engine::Text* label = nullptr;
    ButtonParts minus;
    engine::Text* value = nullptr;
    ButtonParts plus;
};

CounterRowParts MakeCounterRow(engine::GameObject& parent, std::string name, std::string label,
                               std::string value, float widthPx = Theme::CONTENT_WIDTH);

// An on/off setting: the whole row is the toggle (a big target), a switch at its right.
struct ToggleRowParts {
    engine::GameObject* root = nullptr;  // carries the Toggle
    engine::RectTransform* rect = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::Image* background = nullptr;
    engine::Text* label = nullptr;
    engine::Image* track = nullptr;  // the switch's grey track
    engine::Image* fill = nullptr;   // its gold track, the toggle's graphic (shown while on)
    engine::Image* knob = nullptr;
};

ToggleRowParts MakeToggleRow(engine::GameObject& parent, std::string name, std::string label,
                             bool isOn, float widthPx = Theme::CONTENT_WIDTH);

// A list entry (levels, gallery, summary details): the number at the left, a picture, a title
// and a line under it; a lock and a price (diamonds) at the right for what is locked. The row
// is a button.
struct ListRowParts {
    engine::GameObject* root = nullptr;  // carries the Button
    engine::RectTransform* rect = nullptr;
    engine::Button* button = nullptr;
    engine::Image* background = nullptr;
    engine::Text* number = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* title = nullptr;
    engine::Text* subtitle = nullptr;
    engine::Image* lock = nullptr;
    engine::GameObject* price = nullptr;  // diamond icon and priceValue; hidden without a price
    engine::Text* priceValue = nullptr;
};

ListRowParts MakeListRow(engine::GameObject& parent, std::string name, std::string number,
                         const engine::Sprite& picture, std::string title, std::string subtitle,
                         float widthPx = Theme::CONTENT_WIDTH);
// Shows or hides the lock, dims the picture and texts of a locked row, and shows the price
// when one is given (empty: none).
void SetListRowLocked(const ListRowParts& parts, bool locked, std::string price = {});

// Left arrow, "n/m", right arrow.
struct PageControlParts {
    engine::GameObject* root = nullptr;
    engine::RectTransform* rect = nullptr;
    ButtonParts previous;
    engine::Text* label = nullptr;
    ButtonParts next;
};

inline constexpr float PAGE_CONTROL_WIDTH = 600.f;

PageControlParts MakePageControl(engine::GameObject& parent, std::string name,
                                 float widthPx = PAGE_CONTROL_WIDTH);
// Shows page pageIndex + 1 of pageCount ("2/12"); the arrows stop at the ends.
void SetPage(const PageControlParts& parts, int pageIndex, int pageCount);

}  // namespace Kestrova::Look
