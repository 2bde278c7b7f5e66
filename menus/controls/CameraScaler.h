#pragma once
// The camera's design size and target aspect, kept as data. It changes nothing at run time:
// the renderer already fits the canvas to the window (taller on a window taller than 9:16,
// letterboxed at the sides on a wider one), so the camera keeps the engine's own viewport.

#include "engine/core/Component.h"

namespace Kestrova {

class CameraScaler final : public engine::Component {
public:
    float designedScreenWidth = 1080.f;
    float designedScreenHeight = 1920.f;
    float targetX = 9.f;
    float targetY = 16.f;

    float scaleWidth() const { return scaleWidth_; }
    float scaleHeight() const { return scaleHeight_; }

private:
    float scaleWidth_ = 1.f;
    float scaleHeight_ = 1.f;
};

}  // namespace Kestrova
