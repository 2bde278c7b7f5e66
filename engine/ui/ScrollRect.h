#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/RectF.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A scroll view: the content moves inside the viewport (which clips it) when the player drags
// it or turns the wheel over it, and glides on a little after a flick. Movement is clamped, so
// the content never leaves a gap at either end. verticalNormalizedPosition is 1 with the
// content's top at the viewport's top and 0 with its bottom at the viewport's bottom. Distances
// are canvas pixels; the glide runs on real time so it also works while game time is frozen.
class ScrollRect final : public Component, public IDragHandler, public IScrollHandler {
public:
    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = WeakRef<RectTransform>(content); }
    // The clipping rectangle; the scroll view's own object by default. Gets a RectMask.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    Scrollbar* verticalScrollbar() const { return scrollbar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // Canvas pixels per wheel notch.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float pixels) { scrollSensitivity_ = pixels; }

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }
    void StopMovement() { velocityY_ = velocityX_ = 0.f; }
    // Moves the content the least distance that brings a canvas rectangle of it into the
    // viewport (its top edge first when it is taller); for the keyboard focus.
    void Reveal(const RectF& canvasRect);

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // Moves the content by a canvas distance, then keeps it inside its range.
    void MoveContent(float dx, float dy);
    void Clamp();
    void SyncScrollbar();

    WeakRef<RectTransform> content_;
    WeakRef<RectTransform> viewport_;
    WeakRef<Scrollbar> scrollbar_;
    bool vertical_ = true;
    bool horizontal_ = false;
    bool inertia_ = true;
    bool dragging_ = false;
    float scrollSensitivity_ = 80.f;
    float velocityX_ = 0.f;
    float velocityY_ = 0.f;
    float lastPosition_ = -1.f;
    UiEvent<float> onValueChanged_;
};

}  // namespace engine
