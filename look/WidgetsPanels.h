#pragma once

#include <optional>
#include <string>

#include "engine/ui/Vector2.h"
#include "look/WidgetsButtons.h"

namespace engine {
class Animator;
class CanvasGroup;
class FocusScope;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Kestrova::Look {

// Surfaces: panels, cards and dialogs. Sized, not placed (they sit in the parent's centre
// until the caller places parts.rect); children added to parts.root draw on top.

enum class PanelStyle {
    Panel,  // one step lighter than the background, large corners, a soft shadow
    Card,   // one more step, for a card on a panel or a list row
};

struct PanelParts {
    engine::GameObject* root = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* background = nullptr;
};

PanelParts MakePanel(engine::GameObject& parent, std::string name, engine::Vector2 size,
                     PanelStyle style = PanelStyle::Panel);

// A dialog's texts, already translated. An empty cancel text makes a one-button dialog.
struct DialogTexts {
    std::string title;
    std::string body;
    std::string confirm;
    std::string cancel;
};

// How much room the dialog gives its parts.
struct DialogLayout {
    float bodyHeightPx = 200.f;   // 0: no body (hidden), the content follows the title
    float contentHeightPx = 0.f;  // an empty slot between body and buttons (a portrait, lines)
    float widthPx = Theme::DIALOG_WIDTH;
};

// A dialog over the whole canvas: a 60 % black backdrop that swallows taps, a rounded card
// in the middle with the title in gold, the body text, an optional content slot and the
// buttons at the bottom (cancel secondary at the left, confirm primary at the right). Its
// animator fades it in ("Show", played when it is first enabled) and out ("Hide") in
// FADE_SECONDS of real time. It is modal for the keys: while open it keeps the keyboard focus,
// which it takes on the confirm button when it opens.
struct DialogParts {
    engine::GameObject* root = nullptr;  // full canvas; deactivate it to close
    engine::CanvasGroup* group = nullptr;
    engine::Animator* animator = nullptr;
    engine::FocusScope* focus = nullptr;  // main controls: confirm; set others where they lead
    engine::Image* backdrop = nullptr;
    engine::RectTransform* card = nullptr;
    engine::Text* title = nullptr;
    engine::Text* body = nullptr;
    engine::GameObject* content = nullptr;
    ButtonParts confirm;
    std::optional<ButtonParts> cancel;
};

DialogParts MakeDialog(engine::GameObject& canvas, std::string name, const DialogTexts& texts,
                       const DialogLayout& layout = {});

// A verdict line of the round-over dialog: the check mark and "CORRECT" in green, or the cross
// and "INCORRECT" in coral, centred together. Fills its parent's width, VERDICT_HEIGHT tall.
inline constexpr float VERDICT_HEIGHT = 80.f;

struct VerdictParts {
    engine::GameObject* root = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* mark = nullptr;
    engine::Text* label = nullptr;
};

VerdictParts MakeVerdict(engine::GameObject& parent, std::string name, bool right,
                         std::string text);
// Shows the other verdict or a new text (a language change), centred again.
void SetVerdict(const VerdictParts& parts, bool right, std::string text);

}  // namespace Kestrova::Look
