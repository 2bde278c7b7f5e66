/*
 * Lists the strips of output around the viewport, each placed in output pixels and paired with the
 * one-pixel canvas edge beside it, counted from the viewport's corner.
 */
#include "engine/render/detail/LetterboxBars.h"

namespace engine::detail {

std::vector<LetterboxBar> LetterboxBars(int outputWidth, int outputHeight, DeviceRect viewport) {
    std::vector<LetterboxBar> bars;
    if (viewport.IsEmpty()) {
        return bars;
    }
    const int right = viewport.x + viewport.w;
    const int bottom = viewport.y + viewport.h;
    if (viewport.x > 0) {
        bars.push_back({{0, viewport.y, viewport.x, viewport.h}, {0, 0, 1, viewport.h}});
    }
    // For a 1000-wide output and a 600-wide viewport at 200, this bar starts at 800, is 200 wide
    // and repeats column 599.
    if (right < outputWidth) {
        bars.push_back({{right, viewport.y, outputWidth - right, viewport.h},
                        {viewport.w - 1, 0, 1, viewport.h}});
    }
    if (viewport.y > 0) {
        bars.push_back({{viewport.x, 0, viewport.w, viewport.y}, {0, 0, viewport.w, 1}});
    }
    if (bottom < outputHeight) {
        bars.push_back({{viewport.x, bottom, viewport.w, outputHeight - bottom},
                        {0, viewport.h - 1, viewport.w, 1}});
    }
    return bars;
}

}  // namespace engine::detail
