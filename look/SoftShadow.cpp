/*
 * Draws the shadow as a stack of rounded rectangles, each computed by LayerRect from the object's
 * own rectangle. DrawnArea reports the widest layer, and Draw bakes the stack into that same area.
 */
#include "look/SoftShadow.h"

#include <algorithm>

#include "engine/render/BakeKey.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace Kestrova::Look {

SoftShadow::SoftShadow() {
    SetRaycastTarget(false);
    SetColor(shadow_.color);
}

void SoftShadow::SetShadow(const Shadow& shadow) {
    shadow_ = shadow;
    // Draw takes its colour from DrawColor() and not from shadow_, so the graphic's colour has to
    // follow each new shadow.
    SetColor(shadow.color);
}

engine::RectF SoftShadow::LayerRect(int layer) const {
    const engine::RectF rect = rectTransform().GetCanvasRect();
    // Layer 3 of a shadow with spread 6 and offset (0, 10) grows by 18 on each side: a 300 x 200
    // card at (0, 0) gives (-18, -8) with 336 x 236.
    const float grow = shadow_.spreadPx * static_cast<float>(layer);
    return engine::RectF{rect.x - grow + shadow_.offset.x, rect.y - grow + shadow_.offset.y,
                         rect.width + 2.f * grow, rect.height + 2.f * grow};
}

std::optional<engine::RectF> SoftShadow::DrawnArea() const {
    return LayerRect(std::max(0, shadow_.layers));
}

void SoftShadow::Draw(engine::Renderer& renderer) {
    const engine::RectF rect = rectTransform().GetCanvasRect();
    const engine::Color color = DrawColor();
    if (rect.IsEmpty() || color.a <= 0.f || shadow_.layers <= 0) {
        return;
    }
    // Every card of a size shares one bake: the layers are the same relative to the outermost.
    engine::BakeKey key;
    // The key needs every value that changes the baked picture. Position and offset stay out
    // because they move all layers alike.
    key.Add(color).Add(shadow_.spreadPx).Add(static_cast<std::uint64_t>(shadow_.layers));
    key.Add(cornerRadius_).Add(rect.width).Add(rect.height);
    renderer.DrawBaked(key.value(), LayerRect(shadow_.layers), color.WithAlpha(0.f), [&] {
        // Outermost (faintest) first; the layers add up to about the shadow's alpha at the
        // centre.
        const float layerAlpha = color.a / static_cast<float>(shadow_.layers);
        for (int i = shadow_.layers; i >= 1; --i) {
            const engine::RectF layer = LayerRect(i);
            const float grow = shadow_.spreadPx * static_cast<float>(i);
            // The radius grows with the layer to keep the curves parallel, but stops at half the
            // shorter side, where the ends are fully round.
            const float radius =
                std::min(cornerRadius_ + grow, std::min(layer.width, layer.height) * 0.5f);
            renderer.FillRect(layer, color.WithAlpha(layerAlpha), radius);
        }
    });
}

}  // namespace Kestrova::Look
