#pragma once

namespace engine {

// The part of the 1080 x 1920 reference canvas that screens are laid out in: the whole canvas,
// or the canvas less a strip at its bottom that an overlay keeps for itself (an advert banner).
// With a strip, every root UI object is fitted into the area above it at one uniform scale,
// centred, so each screen keeps its layout and no control reaches into the strip. Canvases
// that draw the overlay itself opt out (Canvas::SetFillsWholeCanvas). Main thread only.
class ScreenArea {
public:
    // 0 (the default) gives the screens the whole canvas; negative values count as 0.
    static void SetBottomStripPx(float canvasPx);
    static float bottomStripPx() { return bottomStripPx_; }

    // The fitted area's scale (1 without a strip) and its left edge on the canvas.
    static float Scale();
    static float Left();

private:
    static inline float bottomStripPx_ = 0.f;
};

}  // namespace engine
