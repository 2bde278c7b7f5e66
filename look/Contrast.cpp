/*
 * Computes the contrast ratio of text on a background. Ratio blends translucent text over the
 * background, then compares the relative luminances of both, which are weighted sums of linearised
 * channels.
 */
#include "look/Contrast.h"

#include <algorithm>
#include <cmath>

namespace Kestrova::Look {

namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float Contrast::RelativeLuminance(engine::Color color) {
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

engine::Color Contrast::Composite(engine::Color top, engine::Color bottom) {
    const float a = std::clamp(top.a, 0.f, 1.f);
    return {top.r * a + bottom.r * (1.f - a), top.g * a + bottom.g * (1.f - a),
            top.b * a + bottom.b * (1.f - a), 1.f};
}

float Contrast::Ratio(engine::Color text, engine::Color background) {
    // The background's own alpha is ignored.
    const engine::Color base = background.WithAlpha(1.f);
    const float lt = RelativeLuminance(Composite(text, base));
    const float lb = RelativeLuminance(base);
    // Lighter over darker, so the result is at least 1; white on black gives 1.05 / 0.05 = 21.
    return (std::max(lt, lb) + 0.05f) / (std::min(lt, lb) + 0.05f);
}

}  // namespace Kestrova::Look
