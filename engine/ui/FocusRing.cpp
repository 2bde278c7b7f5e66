/*
 * Holds the focus, its visibility and the ring's style in one shared state and turns them into two
 * outlines on each draw. Focus and visibility are set separately, so hiding the ring does not lose
 * the control. Draw takes the control's canvas rectangle, widens it through RingRect and paints
 * the edge before the colour.
 */
#include "engine/ui/FocusRing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// How far the dark edge reaches past the coloured ring.
constexpr float EDGE_PX = 3.f;

struct RingState {
    WeakRef<Selectable> focused;
    bool shown = false;
    FocusRing::Style style;
};

RingState& State() {
    static RingState state;
    return state;
}

}  // namespace

Selectable* FocusRing::focused() {
    return State().focused.Get();
}

void FocusRing::SetFocused(Selectable* control) {
    State().focused = WeakRef<Selectable>(control);
}

bool FocusRing::isShown() {
    return State().shown;
}

void FocusRing::SetShown(bool shown) {
    State().shown = shown;
}

const FocusRing::Style& FocusRing::style() {
    return State().style;
}

void FocusRing::SetStyle(const Style& style) {
    State().style = style;
}

// With the default style each side moves out by 6 + 10 = 16, so a 100 x 50 control at (20, 20)
// gets a 132 x 82 ring at (4, 4).
RectF FocusRing::RingRect(const RectF& controlRect) {
    const Style& style = State().style;
    const float grow = style.gapPx + style.thicknessPx;
    return {controlRect.x - grow, controlRect.y - grow, controlRect.width + 2.f * grow,
            controlRect.height + 2.f * grow};
}

void FocusRing::Draw(Renderer& renderer) {
    const RingState& state = State();
    const Style& style = state.style;
    const Selectable* control = state.focused.Get();
    if (!state.shown || control == nullptr || !control->IsInteractable()) {
        return;
    }
    const RectF ring = RingRect(RectTransform::Of(control->gameObject()).GetCanvasRect());
    const float radius = style.cornerRadiusPx + style.gapPx + style.thicknessPx;
    const RectF outer{ring.x - EDGE_PX, ring.y - EDGE_PX, ring.width + 2.f * EDGE_PX,
                      ring.height + 2.f * EDGE_PX};
    // The edge must come first, because the coloured ring is painted over its middle.
    renderer.DrawRectOutline(outer, style.edge, style.thicknessPx + 2.f * EDGE_PX,
                             radius + EDGE_PX);
    renderer.DrawRectOutline(ring, style.color, style.thicknessPx, radius);
}

}  // namespace engine
