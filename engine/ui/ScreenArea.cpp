/*
 * Fits the screens above the bottom strip, worked out from the current canvas height on each call:
 * on a canvas 1920 tall a strip of 240 leaves 1680, so Size stays 1080 x 1920, Scale is 0.875 and
 * Left is 67.5.
 */
#include "engine/ui/ScreenArea.h"

#include <algorithm>

#include "engine/platform/Screen.h"

namespace engine {

namespace {
constexpr auto kWidth = static_cast<float>(Screen::REFERENCE_WIDTH);
constexpr auto kReferenceHeight = static_cast<float>(Screen::REFERENCE_HEIGHT);

float FreeHeight() {
    return Screen::canvasHeight() - ScreenArea::bottomStripPx();
}
}  // namespace

void ScreenArea::SetBottomStripPx(float canvasPx) {
    bottomStripPx_ = std::max(canvasPx, 0.f);
}

// The cap is applied on reading, so it follows the canvas height of the moment.
float ScreenArea::bottomStripPx() {
    // A strip as tall as the canvas would leave the screens nothing.
    return std::min(bottomStripPx_, Screen::canvasHeight() * 0.5f);
}

Vector2 ScreenArea::Size() {
    return {kWidth, std::max(kReferenceHeight, FreeHeight())};
}

float ScreenArea::Scale() {
    return FreeHeight() / Size().y;
}

float ScreenArea::Left() {
    return (kWidth - kWidth * Scale()) * 0.5f;
}

}  // namespace engine
