/*
 * Builds the objects that screens are put together from: each Make function creates an object
 * under its parent or scene, adds the components it needs and returns the new object or its
 * graphic, so the caller can place or restyle it. MakeLabel and MakeIcon end by calling
 * ApplyTextRole and SetIcon, which also work on their own for objects built earlier. AddSurface
 * and AddPressLook create no object but extend one the caller already has. Colours, radii and type
 * sizes come from Theme.
 */
#include "look/Elements.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/BakedLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "look/ControlLook.h"
#include "look/GrowingLabel.h"
#include "look/SoftShadow.h"

namespace Kestrova::Look {

namespace {

constexpr std::string_view VIGNETTE_RESOURCE = "Backgrounds/vignette";
constexpr engine::Color PRESSED_TINT{0.82f, 0.82f, 0.82f, 1.f};

}  // namespace

engine::GameObject& MakeNode(engine::GameObject& parent, std::string name) {
    engine::GameObject& node = parent.CreateChild(std::move(name));
    engine::RectTransform::Of(node).Stretch();
    return node;
}

engine::GameObject& MakeScreenCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
    engine::GameObject& root = scene.CreateRoot(std::move(name));
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    // Every screen of the look shows the keyboard focus in its gold.
    engine::FocusRing::Style ring;
    ring.color = Theme::GOLD;
    ring.edge = Theme::BACKGROUND_EDGE;
    ring.cornerRadiusPx = Theme::RADIUS_MEDIUM;
    // The style is set on FocusRing itself and not on this canvas, so each further canvas simply
    // sets the same values again.
    engine::FocusRing::SetStyle(ring);
    return root;
}

engine::Sprite ScreenBackgroundSprite() {
    return engine::Sprite::FromResource(VIGNETTE_RESOURCE);
}

engine::GameObject& MakeScreenBackground(engine::GameObject& canvas) {
    engine::GameObject& background = MakeNode(canvas, "Background");
    // Under a banner strip the screen is fitted above it; its background still fills the
    // window, so no bare band or seam shows beside the screen.
    engine::RectTransform::Of(background).SetCoversWholeCanvas(true);
    auto& ink = background.AddComponent<engine::Image>();
    ink.SetColor(Theme::BACKGROUND);
    engine::GameObject& vignette = MakeNode(background, "Vignette");
    auto& shade = vignette.AddComponent<engine::Image>();
    shade.SetSprite(ScreenBackgroundSprite());
    shade.SetColor(Theme::BACKGROUND_EDGE);
    shade.SetRaycastTarget(false);
    // A missing picture leaves the sprite empty; switching the image off then keeps a plain
    // rectangle of the edge colour from covering the ink.
    shade.SetEnabled(!shade.sprite().IsEmpty());
    // Drawn every frame, the scaled, blended vignette would cost more than most screens.
    background.AddComponent<engine::BakedLayer>().SetClearColor(Theme::BACKGROUND.WithAlpha(1.f));
    return background;
}

engine::Text& MakeLabel(engine::GameObject& parent, std::string name, std::string text,
                        TextRole role, engine::Color color, engine::HorizontalAlign align) {
    engine::GameObject& object = MakeNode(parent, std::move(name));
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetColor(color);
    label.SetAlignment(align, engine::VerticalAlign::Middle);
    label.SetRaycastTarget(false);
    ApplyTextRole(label, role);
    return label;
}

void ApplyTextRole(engine::Text& label, TextRole role) {
    const TypeStyle& type = Theme::Type(role);
    label.SetFontSize(type.sizePx);
    label.SetBold(type.bold);
    label.SetBestFit(true);
    label.SetMinSize(type.minSizePx);
    // The maximum goes through GrowingLabel so that the role's normal value is remembered for a
    // later change of text size. A Body label has the range 32 to 44, and 32 to 55 with large
    // text; the minimum does not grow.
    GrowingLabel::Set(label, type.maxSizePx);
}

engine::Image& MakeIcon(engine::GameObject& parent, std::string name, Icon icon, float sizePx,
                        engine::Color color) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    engine::RectTransform::Of(object).Place(engine::Vector2::HALF, {sizePx, sizePx});
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    SetIcon(image, icon);
    return image;
}

void SetIcon(engine::Image& image, Icon icon) {
    image.SetSprite(Icons::Sprite(icon));
    // Decided anew on each change, so an image switched off for a missing icon shows again once it
    // gets one that exists.
    image.SetEnabled(!image.sprite().IsEmpty());
}

engine::Image& AddSurface(engine::GameObject& object, engine::Color color, float cornerRadius,
                          const Shadow* shadow) {
    // The shadow has to be added before the image, since graphics of one object draw in component
    // order and it would otherwise lie on top of the surface. Both get the same corner radius so
    // their outlines match.
    if (shadow != nullptr) {
        auto& soft = object.AddComponent<SoftShadow>();
        soft.SetShadow(*shadow);
        soft.SetCornerRadius(cornerRadius);
    }
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::RoundedRect(cornerRadius));
    image.SetColor(color);
    return image;
}

void AddPressLook(engine::Selectable& control, engine::Graphic& target) {
    control.SetTargetGraphic(&target);
    engine::Selectable::ColorBlock tints;
    tints.normal = engine::Color::WHITE;
    tints.pressed = PRESSED_TINT;
    tints.disabled = engine::Color::WHITE;  // ControlLook fades the whole control instead
    control.SetColors(tints);
    // Calling this again for the same control replaces its target and tints but does not add a
    // second ControlLook.
    if (control.gameObject().GetComponent<ControlLook>() == nullptr) {
        control.gameObject().AddComponent<ControlLook>();
    }
}

}  // namespace Kestrova::Look
