/*
 * Small factories that turn a parent object and a few numbers into finished UI controls.
 * PlaceChild and FillChild create the objects, AddShape and AddLabel put an image or a text on
 * them, and the Make functions combine these into buttons, chips and check boxes. Objects belong
 * to their parent, and callers get plain references. In the composite controls the decorations and
 * labels are not raycast targets, which leaves the control's own shape to receive the pointer.
 */
#include "engine/testing/DemoWidgets.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::testing::demo {

namespace {

using namespace engine::anchors;
constexpr float OUTLINE_PX = 4.f;
constexpr float BOX_PX = 64.f;

// The label shared by the controls: 16 of padding keeps it off the rounded edge, and best fit
// picks a size from 24 to 44.
Text& AddButtonLabel(GameObject& parent, std::string label, Color color) {
    Text& text =
        AddLabel(parent, "Label", std::move(label), 44, color, HorizontalAlign::Center, 16.f);
    text.SetBestFit(true);
    text.SetMinSize(24);
    text.SetMaxSize(44);
    text.SetBold(true);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

GameObject& PlaceChild(GameObject& parent, std::string name, Vector2 anchor, Vector2 size,
                       Vector2 position) {
    GameObject& child = parent.CreateChild(std::move(name));
    RectTransform::Of(child).Place(anchor, size, position);
    return child;
}

GameObject& FillChild(GameObject& parent, std::string name, float padding) {
    GameObject& child = parent.CreateChild(std::move(name));
    RectTransform::Of(child).Stretch(padding, padding, padding, padding);
    return child;
}

Image& AddShape(GameObject& object, Color color, float cornerRadius, float outlineWidth) {
    Image& image = object.AddComponent<Image>();
    // With both values at 0 no sprite is set and the image stays a plain rectangle, as the scene's
    // background and backdrop use it.
    if (cornerRadius > 0.f || outlineWidth > 0.f) {
        image.SetSprite(Sprite::RoundedRect(cornerRadius, outlineWidth));
    }
    image.SetColor(color);
    return image;
}

Text& AddLabel(GameObject& parent, std::string name, std::string text, int sizePx, Color color,
               HorizontalAlign align, float padding) {
    // The text gets a child object of its own, so the parent can carry an Image. The returned Text
    // therefore belongs to that child, not to the parent.
    GameObject& object = FillChild(parent, std::move(name), padding);
    Text& label = object.AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(sizePx);
    label.SetColor(color);
    label.SetAlignment(align, VerticalAlign::Middle);
    label.SetRaycastTarget(false);
    return label;
}

Button& MakeButton(GameObject& parent, std::string name, Vector2 size, Vector2 position,
                   ButtonLook look, std::string label) {
    GameObject& object = PlaceChild(parent, std::move(name), TOP_CENTER, size, position);
    const bool primary = look == ButtonLook::Primary;
    AddShape(object, primary ? GOLD : CHIP);
    if (!primary) {
        // The outline is a second Image and sits on a child, as the object itself already has the
        // fill.
        AddShape(FillChild(object, "Outline"), GOLD.WithAlpha(0.6f), CORNER_RADIUS, OUTLINE_PX)
            .SetRaycastTarget(false);
    }
    AddButtonLabel(object, std::move(label), primary ? INK : BODY);
    return object.AddComponent<Button>();
}

Toggle& MakeChip(GameObject& parent, std::string name, Vector2 size, Vector2 position,
                 std::string label) {
    GameObject& object = PlaceChild(parent, std::move(name), TOP_CENTER, size, position);
    AddShape(object, CHIP, 20.f);
    // The fill is created before the label, so it comes first among the children and the text
    // follows it.
    Image& on = AddShape(FillChild(object, "On"), GOLD, 20.f);
    on.SetRaycastTarget(false);
    Text& text = AddButtonLabel(object, std::move(label), BODY);
    // Lowers the limit of 44 set by AddButtonLabel, so it has to come after that call.
    text.SetMaxSize(36);
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.SetGraphic(&on);
    // The capture refers to the Text component itself, not to the local name, so it stays valid
    // after the return for as long as the label exists. The label starts in BODY, the colour for
    // off.
    toggle.onValueChanged().AddListener([&text](bool isOn) { text.SetColor(isOn ? INK : BODY); });
    return toggle;
}

Toggle& MakeCheckbox(GameObject& parent, std::string name, Vector2 size, Vector2 position,
                     std::string label) {
    GameObject& object = PlaceChild(parent, std::move(name), TOP_CENTER, size, position);
    AddShape(object, CHIP);
    GameObject& box = PlaceChild(object, "Box", LEFT_MIDDLE, {BOX_PX, BOX_PX}, {28.f, 0.f});
    AddShape(box, GOLD, 12.f, OUTLINE_PX).SetRaycastTarget(false);
    // Padding of 14 on each side leaves a 36 square inside the 64 box.
    Image& check = AddShape(FillChild(box, "Check", 14.f), GOLD, 6.f);
    check.SetRaycastTarget(false);
    GameObject& text = FillChild(object, "Text");
    // The box ends at 28 + 64 = 92 and this area starts at 112. With the label's padding of 16 the
    // words begin at 128.
    RectTransform::Of(text).SetOffsetMin({BOX_PX + 48.f, 0.f});
    Text& caption = AddButtonLabel(text, std::move(label), BODY);
    caption.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    caption.SetBold(false);
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.SetGraphic(&check);
    return toggle;
}

}  // namespace engine::testing::demo
