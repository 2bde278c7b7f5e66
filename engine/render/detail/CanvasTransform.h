#pragma once

#include "engine/render/PointF.h"
#include "engine/render/RectF.h"

namespace engine::detail {

// A rectangle in whole device pixels.
struct DeviceRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool IsEmpty() const { return w <= 0 || h <= 0; }
    bool operator==(const DeviceRect&) const = default;
};

// Maps the reference canvas onto the output: uniform scale, centred, bars on the two sides
// (or top and bottom) the canvas does not fill.
class CanvasTransform {
public:
    CanvasTransform() = default;
    CanvasTransform(int outputWidth, int outputHeight, float canvasWidth, float canvasHeight);

    float scale() const { return scaleFactor; }
    DeviceRect viewport() const { return viewportRect; }

    // Edges are rounded separately, so rectangles that touch on the canvas touch on the device.
    DeviceRect ToDevice(const RectF& canvasRect) const;
    PointF ToDevice(PointF canvasPoint) const;
    PointF ToCanvas(PointF devicePoint) const;
    // The same mapping moved by whole device pixels (drawing into a texture at an offset).
    CanvasTransform Shifted(int dx, int dy) const;

private:
    float scaleFactor = 1.f;
    DeviceRect viewportRect;
};

}  // namespace engine::detail
