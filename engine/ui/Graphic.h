#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/RectF.h"

namespace engine {

class Renderer;
class RectTransform;

// Something a canvas draws in its object's rectangle: a picture or a label. Its colour is the
// one it was given times a tint that controls set for their pressed and disabled looks.
// A raycast target catches the pointer for itself and the controls above it in the tree.
class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    const Color& tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform& rectTransform() const;

    // Draws at the object's canvas rectangle; group opacity and clipping are already set on the
    // renderer.
    virtual void Draw(Renderer& renderer) = 0;
    // The canvas rectangle Draw paints within, when that is known (a bake is made no larger).
    virtual std::optional<RectF> DrawnArea() const { return std::nullopt; }

protected:
    Graphic() = default;
    // The colour to draw with: colour times tint.
    Color DrawColor() const;

private:
    Color color_ = Color::WHITE;
    Color tint_ = Color::WHITE;
    bool raycastTarget_ = true;
};

}  // namespace engine
