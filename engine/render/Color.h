#pragma once

#include <cstdint>

namespace engine {

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    // 0xRRGGBB plus a separate alpha, the way the design palette writes colours.
    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1.f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
                static_cast<float>(rgb & 0xFF) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static const Color WHITE;
    static const Color BLACK;
    static const Color CLEAR;
};

inline constexpr Color Color::WHITE{1.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::BLACK{0.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::CLEAR{0.f, 0.f, 0.f, 0.f};

}  // namespace engine
