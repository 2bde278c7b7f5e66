#pragma once

#include "engine/ui/Vector2.h"

namespace engine {

// The part of the reference canvas (Screen::canvasHeight) that screens are laid out in: the
// whole canvas, or the canvas less a strip at its bottom that an overlay keeps for itself (an
// advert banner). Above a strip the area is the canvas's width and the rest of its height; where
// that would be shorter than the 1080 x 1920 reference, the area keeps the reference size and is
// fitted in at one uniform scale, centred, so each screen keeps its layout and no control reaches
// into the strip. Canvases that draw the overlay itself opt out (Canvas::SetFillsWholeCanvas).
// Main thread only.
class ScreenArea {
public:
    // 0 (the default) gives the screens the whole canvas; negative values count as 0, and at
    // most half the canvas is kept.
    static void SetBottomStripPx(float canvasPx);
    static float bottomStripPx();

    // The area's size in its own units, its scale on the canvas (1 when it fits unscaled) and
    // its left edge on the canvas.
    static Vector2 Size();
    static float Scale();
    static float Left();

private:
    static inline float bottomStripPx_ = 0.f;
};

}  // namespace engine
