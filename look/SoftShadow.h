#pragma once

#include "engine/ui/Graphic.h"
#include "look/Theme.h"

namespace Kestrova::Look {

// A soft drop shadow under its object's rounded rectangle: a few widening, fading rounded
// rectangles (the renderer has no blur). Put it before the object's Image, since an object's
// graphics draw in component order. Never catches the pointer.
class SoftShadow final : public engine::Graphic {
public:
    SoftShadow();

    const Shadow& shadow() const { return shadow_; }
    void SetShadow(const Shadow& shadow);
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }

    void Draw(engine::Renderer& renderer) override;
    std::optional<engine::RectF> DrawnArea() const override;

private:
    // The rectangle of the shadow's layer (0: the object's own, offset; layers: the widest).
    engine::RectF LayerRect(int layer) const;

    Shadow shadow_ = Theme::CARD_SHADOW;
    float cornerRadius_ = Theme::RADIUS_MEDIUM;
};

}  // namespace Kestrova::Look
