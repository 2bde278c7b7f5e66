#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace engine::testing::demo {

// The demo's palette: the museum-at-night colours.
inline constexpr Color INK = Color::FromHex(0x141824);
inline constexpr Color PANEL = Color::FromHex(0x1F2433);
inline constexpr Color CHIP = Color::FromHex(0x2C3347);
inline constexpr Color GOLD = Color::FromHex(0xE3B341);
inline constexpr Color BODY = Color::FromHex(0xF4F1EA);
inline constexpr Color CAPTION = Color::FromHex(0xF4F1EA, 0.7f);

inline constexpr float CORNER_RADIUS = 28.f;

// A child with a rectangle at one anchor point of its parent (its pivot there too).
GameObject& PlaceChild(GameObject& parent, std::string name, Vector2 anchor, Vector2 size,
                       Vector2 position = Vector2::ZERO);
// A child that fills its parent less an even padding.
GameObject& FillChild(GameObject& parent, std::string name, float padding = 0.f);
// A filled (or outlined) rounded rectangle on the object.
Image& AddShape(GameObject& object, Color color, float cornerRadius = CORNER_RADIUS,
                float outlineWidth = 0.f);
// A label filling the object's rectangle less the padding.
Text& AddLabel(GameObject& parent, std::string name, std::string text, int sizePx, Color color,
               HorizontalAlign align = HorizontalAlign::Center, float padding = 0.f);

enum class ButtonLook { Primary, Secondary };
// A rounded button with a centred label (child "Label"), best fit so long texts still fit.
Button& MakeButton(GameObject& parent, std::string name, Vector2 size, Vector2 position,
                   ButtonLook look, std::string label);
// A language chip: a toggle whose "On" child is the gold fill shown while it is on.
Toggle& MakeChip(GameObject& parent, std::string name, Vector2 size, Vector2 position,
                 std::string label);
// A check box with a label at its right.
Toggle& MakeCheckbox(GameObject& parent, std::string name, Vector2 size, Vector2 position,
                     std::string label);

}  // namespace engine::testing::demo
