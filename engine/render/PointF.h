#pragma once

namespace engine {

// A point in reference-canvas or device pixels (the function using it says which).
struct PointF {
    float x = 0.f;
    float y = 0.f;

    constexpr bool operator==(const PointF&) const = default;
};

}  // namespace engine
