#pragma once

#include "engine/render/Color.h"
#include "engine/render/RectF.h"

namespace engine {

class Renderer;
class Selectable;

// The keyboard focus: the one control that Enter or Space presses, and the ring drawn around it
// over everything else while the player uses the keys. The ring is a thick two-tone outline
// (its colour over a dark edge), so it shows on any background and does not rest on colour
// alone. The keyboard navigation moves the focus; the UI renderer draws the ring last in each
// frame. Main thread only.
class FocusRing {
public:
    struct Style {
        Color color = Color::FromHex(0xFFFFFF);
        Color edge = Color::FromHex(0x000000, 0.75f);  // the dark line on both sides
        float thicknessPx = 10.f;                      // canvas pixels
        float gapPx = 6.f;                             // between the control and the ring
        float cornerRadiusPx = 24.f;
    };

    static Selectable* focused();
    static void SetFocused(Selectable* control);
    // Drawn only while shown: keys show it, the pointer hides it (the focus stays).
    static bool isShown();
    static void SetShown(bool shown);

    static const Style& style();
    static void SetStyle(const Style& style);

    // The ring's rectangle around a control's canvas rectangle.
    static RectF RingRect(const RectF& controlRect);
    // Draws the ring around the focused control when it is shown and the control is active and
    // interactable.
    static void Draw(Renderer& renderer);
};

}  // namespace engine
