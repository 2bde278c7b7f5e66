/*
 * Fits a canvas into an output at one scale and converts rectangles and points between the two.
 * The constructor fixes the scale and the centred viewport, and the conversions depend on nothing
 * else.
 */
#include "engine/render/detail/CanvasTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

CanvasTransform::CanvasTransform(int outputWidth, int outputHeight, float canvasWidth,
                                 float canvasHeight) {
    // A zero-sized output counts as one pixel, so the scale doesn't become zero and ToCanvas can
    // divide by it.
    const auto width = static_cast<float>(std::max(1, outputWidth));
    const auto height = static_cast<float>(std::max(1, outputHeight));
    // The smaller ratio keeps the whole canvas visible: 800x400 on 1000x600 gives min(1.25, 1.5) =
    // 1.25, a 1000x500 view and bars of 50 above and below.
    scaleFactor = std::min(width / canvasWidth, height / canvasHeight);
    const int viewWidth = static_cast<int>(std::lround(canvasWidth * scaleFactor));
    const int viewHeight = static_cast<int>(std::lround(canvasHeight * scaleFactor));
    viewportRect = {(outputWidth - viewWidth) / 2, (outputHeight - viewHeight) / 2, viewWidth,
                    viewHeight};
}

DeviceRect CanvasTransform::ToDevice(const RectF& canvasRect) const {
    const auto left = static_cast<int>(std::lround(canvasRect.x * scaleFactor)) + viewportRect.x;
    const auto top = static_cast<int>(std::lround(canvasRect.y * scaleFactor)) + viewportRect.y;
    // The width comes from the rounded edges: at scale 1.25, x from 1 to 3 becomes 1 to 4, and a
    // neighbour starting at 3 also starts at 4.
    const auto right =
        static_cast<int>(std::lround(canvasRect.Right() * scaleFactor)) + viewportRect.x;
    const auto bottom =
        static_cast<int>(std::lround(canvasRect.Bottom() * scaleFactor)) + viewportRect.y;
    return {left, top, right - left, bottom - top};
}

PointF CanvasTransform::ToDevice(PointF canvasPoint) const {
    return {canvasPoint.x * scaleFactor + static_cast<float>(viewportRect.x),
            canvasPoint.y * scaleFactor + static_cast<float>(viewportRect.y)};
}

// A point in the bars maps to a position outside the canvas; it isn't clamped.
PointF CanvasTransform::ToCanvas(PointF devicePoint) const {
    return {(devicePoint.x - static_cast<float>(viewportRect.x)) / scaleFactor,
            (devicePoint.y - static_cast<float>(viewportRect.y)) / scaleFactor};
}

CanvasTransform CanvasTransform::Shifted(int dx, int dy) const {
    CanvasTransform shifted = *this;
    shifted.viewportRect.x += dx;
    shifted.viewportRect.y += dy;
    return shifted;
}

}  // namespace engine::detail
