#pragma once

namespace engine {

// Size of the drawing surface in pixels: the 1080 x 1920 reference canvas until the renderer
// reports the real size. Thread-safe.
class Screen {
public:
    static constexpr int REFERENCE_WIDTH = 1080;
    static constexpr int REFERENCE_HEIGHT = 1920;

    static int width();
    static int height();
    // Sizes below 1 pixel are refused with a warning.
    static void SetResolution(int widthPx, int heightPx);
};

}  // namespace engine
