#pragma once

#include <optional>

namespace engine {

struct ScreenSize {
    int widthPx = 0;
    int heightPx = 0;
};

// Size of the drawing surface in pixels: the 1080 x 1920 reference canvas until the renderer
// reports the real size. Thread-safe.
class Screen {
public:
    static constexpr int REFERENCE_WIDTH = 1080;
    static constexpr int REFERENCE_HEIGHT = 1920;

    static int width();
    static int height();

    // The canvas that layouts are made on, in canvas pixels: REFERENCE_WIDTH wide and at least
    // REFERENCE_HEIGHT tall. A surface taller than 9:16 (most phones) makes it taller, to the
    // surface's aspect, so anchored layouts reach its top and bottom; a wider one keeps the
    // reference size and is letterboxed at the sides.
    static float CanvasHeightFor(int widthPx, int heightPx);
    // The same for the current size.
    static float canvasHeight();
    // The size the renderer reports; sizes below 1 pixel are refused with a warning.
    static void SetResolution(int widthPx, int heightPx);

    // Asks the running engine for another output size (a window is resized, a headless canvas
    // made anew); it takes effect when the next frame begins. A later request replaces one not
    // taken yet. Sizes below 1 pixel are refused with a warning.
    static void RequestResolution(int widthPx, int heightPx);
    // The size asked for since the last call, once; nothing when none was asked.
    static std::optional<ScreenSize> TakeResolutionRequest();
};

}  // namespace engine
