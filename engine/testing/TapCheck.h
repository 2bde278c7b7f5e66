#pragma once

#include <string>

#include "engine/render/PointF.h"
#include "engine/render/RectF.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace engine::testing {

// Whether a player could tap the object now: it shows, something on it takes the tap, and
// nothing else lies on top of it where the finger would land.
struct TapVerdict {
    bool ok = false;
    PointF point;         // where to tap: the centre of the part of it that shows
    std::string refusal;  // why not, when not ok: "is covered at its centre by ..."
};

class TapCheck {
public:
    static TapVerdict Examine(const GameObject& object);

    // Active, under a drawn canvas, not faded out by its groups, and with a rectangle that
    // shows on the canvas (not clipped away by a mask).
    static bool IsVisible(const GameObject& object);

    // The part of the object's rectangle on the canvas that masks above it leave visible.
    static RectF VisibleRect(const GameObject& object, const RectTransform& rect);
};

}  // namespace engine::testing
