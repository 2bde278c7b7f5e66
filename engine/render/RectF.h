#pragma once

#include <algorithm>

#include "engine/render/PointF.h"

namespace engine {

// An axis-aligned rectangle: top-left corner and size, y grows downwards.
struct RectF {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr PointF Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool IsEmpty() const { return width <= 0.f || height <= 0.f; }
    constexpr bool Contains(PointF p) const {
        return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom();
    }
    // The overlap of both rectangles; empty (zero size) when they do not meet.
    constexpr RectF Intersect(const RectF& o) const {
        const float left = std::max(x, o.x);
        const float top = std::max(y, o.y);
        const float right = std::min(Right(), o.Right());
        const float bottom = std::min(Bottom(), o.Bottom());
        return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
    }
    constexpr bool operator==(const RectF&) const = default;
};

}  // namespace engine
