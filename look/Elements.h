#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Vector2.h"
#include "look/Icons.h"
#include "look/Theme.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class Scene;
class Selectable;
class Text;
}  // namespace engine

namespace Kestrova::Look {

// The building blocks of every widget; scene builders use them for what no widget covers.
// Objects are created under `parent`, laid out in canvas pixels.

// A child with a rectangle; it fills its parent until placed.
engine::GameObject& MakeNode(engine::GameObject& parent, std::string name);
// A root object of the scene that carries a Canvas (drawn in sortingOrder).
engine::GameObject& MakeScreenCanvas(engine::Scene& scene, std::string name, int sortingOrder = 0);
// The calm screen background: ink over the whole canvas with a faint vignette.
engine::GameObject& MakeScreenBackground(engine::GameObject& canvas);
// The picture MakeScreenBackground lays over the background colour (empty when there is none).
engine::Sprite ScreenBackgroundSprite();

// A label that fills `parent` (place it anew as needed), set in the role's size, weight and
// best-fit range. Labels never catch the pointer.
engine::Text& MakeLabel(engine::GameObject& parent, std::string name, std::string text,
                        TextRole role, engine::Color color = Theme::TEXT,
                        engine::HorizontalAlign align = engine::HorizontalAlign::Center);
// Sets an existing label in a role: size, weight, best fit with the role's range.
void ApplyTextRole(engine::Text& label, TextRole role);

// An icon of the given size, centred in `parent` (until placed), tinted with `color`. A missing
// icon file is logged and leaves the image disabled, so no coloured square shows in its place.
engine::Image& MakeIcon(engine::GameObject& parent, std::string name, Icon icon, float sizePx,
                        engine::Color color = Theme::TEXT);
// Shows another icon on an image made by MakeIcon.
void SetIcon(engine::Image& image, Icon icon);

// A rounded surface on the object itself: an optional soft shadow, then the filled shape.
engine::Image& AddSurface(engine::GameObject& object, engine::Color color, float cornerRadius,
                          const Shadow* shadow = nullptr);

// The theme's pressed and disabled looks on a control: `target` darkens while pressed, the
// control shrinks a little while held and fades as a whole while not interactable.
void AddPressLook(engine::Selectable& control, engine::Graphic& target);

}  // namespace Kestrova::Look
