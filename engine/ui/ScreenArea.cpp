#include "engine/ui/ScreenArea.h"

#include <algorithm>

#include "engine/platform/Screen.h"

namespace engine {

namespace {
constexpr auto kWidth = static_cast<float>(Screen::REFERENCE_WIDTH);
constexpr auto kHeight = static_cast<float>(Screen::REFERENCE_HEIGHT);
}  // namespace

void ScreenArea::SetBottomStripPx(float canvasPx) {
    // A strip as tall as the canvas would leave the screens nothing.
    bottomStripPx_ = std::clamp(canvasPx, 0.f, kHeight * 0.5f);
}

float ScreenArea::Scale() {
    return (kHeight - bottomStripPx_) / kHeight;
}

float ScreenArea::Left() {
    return (kWidth - kWidth * Scale()) * 0.5f;
}

}  // namespace engine
