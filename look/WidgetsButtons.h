#pragma once

#include <optional>
#include <string>

#include "engine/ui/Vector2.h"
#include "look/Icons.h"
#include "look/Theme.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Kestrova::Look {

// Buttons. Every builder makes one object `name` under `parent`, sized but not placed (it sits
// in the parent's centre until the caller places parts.rect), with the pressed look (darker tint
// and a short shrink) and the disabled look (the whole button at 40 %). Texts are shown as
// given: callers pass them translated.

enum class ButtonStyle {
    Primary,    // gold: the one action the screen is for (Play, Answer, the confirming button)
    Secondary,  // quiet slate with a hairline: every other action
};

enum class IconButtonStyle {
    Filled,  // a round slate background (bars, counters)
    Plain,   // the icon alone; pressing darkens the icon itself
};

// The parts of a button, for controllers to wire.
struct ButtonParts {
    engine::GameObject* root = nullptr;  // carries the Button
    engine::RectTransform* rect = nullptr;
    engine::Button* button = nullptr;
    engine::Image* background = nullptr;  // the tinted shape (Plain icon buttons: the icon)
    engine::Text* label = nullptr;        // nullptr for icon buttons
    engine::Image* icon = nullptr;        // nullptr for text buttons without an icon
};

ButtonParts MakeButton(engine::GameObject& parent, std::string name, std::string text,
                       ButtonStyle style,
                       engine::Vector2 size = {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT},
                       std::optional<Icon> icon = std::nullopt);
ButtonParts MakePrimaryButton(engine::GameObject& parent, std::string name, std::string text,
                              engine::Vector2 size = {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT});
ButtonParts MakeSecondaryButton(engine::GameObject& parent, std::string name, std::string text,
                                engine::Vector2 size = {Theme::CONTENT_WIDTH,
                                                        Theme::BUTTON_HEIGHT});
// With large text a text button's label takes the button's whole face and may wrap onto two
// lines; with normal text it keeps its place.
void GiveLabelTheFaceWhenLarge(const ButtonParts& parts);
// A square button showing only an icon.
ButtonParts MakeIconButton(engine::GameObject& parent, std::string name, Icon icon,
                           IconButtonStyle style = IconButtonStyle::Filled,
                           float sizePx = Theme::ICON_BUTTON_SIZE);

// An answer of the game screen: a full-width name button whose state shows by colour, mark
// and outline together (right and wrong are never told by colour alone).
enum class AnswerState {
    Normal,
    Picked,   // gold outline and gold label
    Right,    // green with a check mark
    Wrong,    // coral with a cross
    Removed,  // taken away by a hint: faded and not interactable
};
std::string_view ToString(AnswerState state);

struct AnswerButtonParts {
    ButtonParts button;
    engine::Image* outline = nullptr;  // the picked answer's gold outline
    engine::Image* mark = nullptr;     // check mark or cross; hidden unless right or wrong
};

AnswerButtonParts MakeAnswerButton(engine::GameObject& parent, std::string name, std::string text,
                                   engine::Vector2 size = {Theme::CONTENT_WIDTH,
                                                           Theme::BUTTON_HEIGHT});
void SetAnswerState(const AnswerButtonParts& parts, AnswerState state);

}  // namespace Kestrova::Look
