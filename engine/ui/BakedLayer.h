#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/RectF.h"

namespace engine {

// Marks a subtree whose drawing is costly and rarely changes (a soft light of many faint
// discs, a full-screen background with its vignette): the canvas draws it once into a texture
// of the object's rectangle per device size and blits that on later frames. The bake is made
// anew when the subtree's look changes: an object shown or hidden or moved, a graphic enabled
// or recoloured, an image's sprite or fill. A label's text is not followed: keep labels out.
// Subtrees that look the same share one bake. What the subtree draws outside the object's
// rectangle is cut off; under a transparent clear colour the bake is only as large as what
// the subtree's graphics cover (a soft light in the top part of a screen-sized object).
class BakedLayer final : public Component {
public:
    // What the texture starts as (see Renderer::DrawBaked): opaque when the subtree covers
    // the whole rectangle, else transparent in the colour the subtree draws with.
    Color clearColor() const { return clearColor_; }
    void SetClearColor(Color color) { clearColor_ = color; }

    // Sums up everything the subtree's drawing depends on, apart from the device size.
    std::uint64_t LookKey() const;
    // The part of the object's rectangle to bake: all of it under an opaque clear colour or
    // when a graphic does not say where it draws, else what the graphics cover.
    RectF Area() const;

private:
    Color clearColor_ = Color{0.f, 0.f, 0.f, 0.f};
};

}  // namespace engine
