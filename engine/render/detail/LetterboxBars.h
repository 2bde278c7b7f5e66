#pragma once

#include <vector>

#include "engine/render/detail/CanvasTransform.h"

namespace engine::detail {

// A bar of the output that the canvas does not reach, and the canvas's own outermost row or
// column next to it (relative to the viewport's corner): a drawing of the whole canvas goes
// on into the bar as that edge, stretched, so a window of another shape shows no seam.
struct LetterboxBar {
    DeviceRect place;
    DeviceRect edge;
};

// The bars on the two sides (or above and below) of the viewport; none when it fills the output.
std::vector<LetterboxBar> LetterboxBars(int outputWidth, int outputHeight, DeviceRect viewport);

}  // namespace engine::detail
