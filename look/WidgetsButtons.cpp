/*
 * Builds the text, icon and answer buttons from a shared set of steps: a sized root, a surface, a
 * Button component with its press look, then icon and label. Answer buttons are secondary buttons
 * with an added outline and mark, and SetAnswerState switches their colours and visible pieces.
 * Sizes given at creation decide the corner radii, and for text buttons the label margins too, so
 * a caller that places a button afterwards should keep the same size.
 */
#include "look/WidgetsButtons.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"
#include "look/TextSizeLayout.h"

namespace Kestrova::Look {

namespace {

using engine::Vector2;

constexpr float LABEL_PADDING = 36.f;
constexpr float ICON_IN_BUTTON = 56.f;
constexpr float WIDE_BUTTON = 600.f;     // wide enough to centre the label on the whole button
constexpr float ANSWER_PADDING = 104.f;  // room for the mark, mirrored so names stay centred
constexpr float MARK_SIZE = 52.f;
constexpr float PICKED_OUTLINE = 5.f;
using namespace engine::anchors;

// Indexed by the numeric value of AnswerState, so the names must stay in the order of the
// enumerators.
constexpr std::array<std::string_view, 5> ANSWER_STATE_NAMES{"Normal", "Picked", "Right", "Wrong",
                                                             "Removed"};

// The object with its Button, pressed tint on `target` and the pressed and disabled motion.
ButtonParts FinishButton(engine::GameObject& root, engine::Image& target) {
    // The target image has to exist first, since it becomes the background and the part that the
    // press look tints.
    ButtonParts parts;
    parts.root = &root;
    parts.rect = &engine::RectTransform::Of(root);
    parts.background = &target;
    parts.button = &root.AddComponent<engine::Button>();
    AddPressLook(*parts.button, target);
    return parts;
}

// SetAnswerState looks this child up by the name "Outline". If it were renamed, the hairline would
// stay visible on right and wrong answers.
engine::Image& AddHairline(engine::GameObject& parent, float radius) {
    engine::GameObject& line = MakeNode(parent, "Outline");
    auto& image = line.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::RoundedRect(radius, Theme::OUTLINE_WIDTH));
    image.SetColor(Theme::OUTLINE);
    // The line lies over the button's face and must not take the pointer from it.
    image.SetRaycastTarget(false);
    return image;
}

// Starts centred in the parent; callers usually place it again.
engine::GameObject& MakeSized(engine::GameObject& parent, std::string name, Vector2 size) {
    engine::GameObject& root = parent.CreateChild(std::move(name));
    engine::RectTransform::Of(root).Place(Vector2::HALF, size);
    return root;
}

}  // namespace

ButtonParts MakeButton(engine::GameObject& parent, std::string name, std::string text,
                       ButtonStyle style, Vector2 size, std::optional<Icon> icon) {
    engine::GameObject& root = MakeSized(parent, std::move(name), size);
    const bool primary = style == ButtonStyle::Primary;
    // Capped at half the height, so a button 60 high gets a radius of at most 30.
    const float radius = std::min(Theme::RADIUS_MEDIUM, size.y * 0.5f);
    engine::Image& shape = AddSurface(root, primary ? Theme::PRIMARY : Theme::SECONDARY, radius,
                                      &Theme::BUTTON_SHADOW);
    if (!primary) {
        AddHairline(root, radius);
    }
    const engine::Color ink = primary ? Theme::ON_PRIMARY : Theme::ON_SECONDARY;
    ButtonParts parts = FinishButton(root, shape);
    float left = LABEL_PADDING;
    if (icon) {
        parts.icon = &MakeIcon(root, "Icon", *icon, ICON_IN_BUTTON, ink);
        engine::RectTransform::Of(parts.icon->gameObject())
            .Place(LEFT_MIDDLE, {ICON_IN_BUTTON, ICON_IN_BUTTON}, {LABEL_PADDING, 0.f});
        left += ICON_IN_BUTTON + Theme::SPACE_S;
    }
    parts.label = &MakeLabel(root, "Label", std::move(text), TextRole::Button, ink);
    // From 600 wide the icon's margin is mirrored, which centres the label on the whole button. A
    // 560 wide button with an icon keeps 36 on the right instead, giving the text more room but
    // centring it in the space beside the icon.
    engine::RectTransform::Of(parts.label->gameObject())
        .Stretch(left, Theme::SPACE_S, size.x >= WIDE_BUTTON ? left : LABEL_PADDING,
                 Theme::SPACE_S);
    return parts;
}

// Remembers the label's offsets and wrapping at the time of the call and restores them whenever
// the size goes back to normal. Call it after the label has its final place, or later changes are
// lost on that switch.
void GiveLabelTheFaceWhenLarge(const ButtonParts& parts) {
    engine::RectTransform& label = engine::RectTransform::Of(parts.label->gameObject());
    engine::Text* text = parts.label;
    const engine::Vector2 normalMin = label.offsetMin();
    const engine::Vector2 normalMax = label.offsetMax();
    const bool normalWrap = text->wrap();
    TextSizeLayout::Add(*parts.root, [&label, text, normalMin, normalMax, normalWrap](bool large) {
        if (large) {
            label.Stretch(Theme::SPACE_S, Theme::SPACE_XS, Theme::SPACE_S, Theme::SPACE_XS);
        } else {
            label.SetOffsetMin(normalMin);
            label.SetOffsetMax(normalMax);
        }
        // Large text may always wrap; at normal size the label returns to the setting it had.
        text->SetWrap(large || normalWrap);
    });
}

ButtonParts MakePrimaryButton(engine::GameObject& parent, std::string name, std::string text,
                              Vector2 size) {
    return MakeButton(parent, std::move(name), std::move(text), ButtonStyle::Primary, size);
}

ButtonParts MakeSecondaryButton(engine::GameObject& parent, std::string name, std::string text,
                                Vector2 size) {
    return MakeButton(parent, std::move(name), std::move(text), ButtonStyle::Secondary, size);
}

// Filled draws a round surface that takes the press tint. Plain has no visible surface, so the
// glyph itself is tinted.
ButtonParts MakeIconButton(engine::GameObject& parent, std::string name, Icon icon,
                           IconButtonStyle style, float sizePx) {
    engine::GameObject& root = MakeSized(parent, std::move(name), {sizePx, sizePx});
    const float iconSize = sizePx * 0.5f;
    if (style == IconButtonStyle::Filled) {
        engine::Image& shape = AddSurface(root, Theme::SECONDARY, sizePx * 0.5f);
        AddHairline(root, sizePx * 0.5f);
        ButtonParts parts = FinishButton(root, shape);
        parts.icon = &MakeIcon(root, "Icon", icon, iconSize, Theme::TEXT);
        return parts;
    }
    // The whole square catches the pointer, the icon shows the press.
    auto& hitArea = root.AddComponent<engine::Image>();
    hitArea.SetColor(engine::Color::CLEAR);
    // Without a surface the glyph is drawn larger: a 100 wide button has an icon of 50 when Filled
    // and 60 when Plain.
    engine::Image& glyph = MakeIcon(root, "Icon", icon, iconSize * 1.2f, Theme::TEXT);
    ButtonParts parts = FinishButton(root, glyph);
    // For the Plain style background and icon are the same image, so recolouring one recolours the
    // other.
    parts.icon = &glyph;
    return parts;
}

std::string_view ToString(AnswerState state) {
    // A value outside the table throws std::out_of_range.
    return ANSWER_STATE_NAMES.at(static_cast<std::size_t>(state));
}

AnswerButtonParts MakeAnswerButton(engine::GameObject& parent, std::string name, std::string text,
                                   Vector2 size) {
    AnswerButtonParts parts;
    parts.button =
        MakeButton(parent, std::move(name), std::move(text), ButtonStyle::Secondary, size);
    engine::Text& label = *parts.button.label;
    ApplyTextRole(label, TextRole::AnswerName);
    // Replaces the margins set by MakeButton with equal ones that leave room for the mark.
    engine::RectTransform::Of(label.gameObject())
        .Stretch(ANSWER_PADDING, Theme::SPACE_XS, ANSWER_PADDING, Theme::SPACE_XS);

    engine::GameObject& root = *parts.button.root;
    engine::GameObject& outline = MakeNode(root, "PickedOutline");
    parts.outline = &outline.AddComponent<engine::Image>();
    // Uses the same radius rule as MakeButton, so the gold outline follows the edge of the
    // surface.
    parts.outline->SetSprite(
        engine::Sprite::RoundedRect(std::min(Theme::RADIUS_MEDIUM, size.y * 0.5f), PICKED_OUTLINE));
    parts.outline->SetColor(Theme::GOLD);
    parts.outline->SetRaycastTarget(false);
    parts.mark = &MakeIcon(root, "Mark", Icon::Check, MARK_SIZE, Theme::ON_STATUS);
    // Centres the mark in the right margin: (104 - 52) / 2 leaves 26 on either side of it.
    engine::RectTransform::Of(parts.mark->gameObject())
        .Place(RIGHT_MIDDLE, {MARK_SIZE, MARK_SIZE}, {-(ANSWER_PADDING - MARK_SIZE) * 0.5f, 0.f});
    // Must come after the outline and mark are created, because it switches both off for a new
    // button.
    SetAnswerState(parts, AnswerState::Normal);
    return parts;
}

// Sets the colours, outline, hairline, mark visibility and interactivity on each call, so any
// state can follow any other. Going from Picked to Wrong, for example, hides the gold outline and
// the hairline, changes the surface and label colours and shows the cross.
void SetAnswerState(const AnswerButtonParts& parts, AnswerState state) {
    const bool right = state == AnswerState::Right;
    const bool wrong = state == AnswerState::Wrong;
    const bool status = right || wrong;
    parts.button.background->SetColor(right   ? Theme::RIGHT
                                      : wrong ? Theme::WRONG
                                              : Theme::SECONDARY);
    parts.button.label->SetColor(status                         ? Theme::ON_STATUS
                                 : state == AnswerState::Picked ? Theme::GOLD
                                                                : Theme::ON_SECONDARY);
    parts.outline->gameObject().SetActive(state == AnswerState::Picked);
    if (auto* hairline = parts.button.root->FindChild("Outline")) {
        hairline->SetActive(!status);
    }
    // The mark's icon is changed just for the two states that show it; otherwise the old one
    // stays, hidden.
    if (status) {
        SetIcon(*parts.mark, right ? Icon::Check : Icon::Cross);
    }
    parts.mark->gameObject().SetActive(status);
    // Removed is the one state that disables the button; a right or wrong answer stays
    // interactable.
    parts.button.button->SetInteractable(state != AnswerState::Removed);
}

}  // namespace Kestrova::Look
