#pragma once

namespace engine {

// A 2D value of the UI layout: a position or size in canvas pixels, or an anchor/pivot
// fraction (0,0 is the top-left corner, 1,1 the bottom-right; y grows downwards).
struct Vector2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;

    static const Vector2 ZERO;
    static const Vector2 ONE;
    static const Vector2 HALF;
};

inline constexpr Vector2 Vector2::ZERO{0.f, 0.f};
inline constexpr Vector2 Vector2::ONE{1.f, 1.f};
inline constexpr Vector2 Vector2::HALF{0.5f, 0.5f};

}  // namespace engine
