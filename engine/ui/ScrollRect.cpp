/*
 * Scrolls a content rectangle behind a masked viewport by drag, wheel, scrollbar or glide. Each of
 * these goes through MoveContent, which shifts the content and then lets Clamp pull it back within
 * its limits and report a changed position. Dragging builds up a velocity that Update spends after
 * release. Distances are measured on the canvas and converted to the parent's units when applied.
 * Update also brings the scrollbar up to date each frame.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {

constexpr float DECELERATION_PER_SECOND = 0.135f;  // velocity kept after one second of glide
constexpr float MIN_GLIDE_SPEED = 5.f;             // canvas pixels per second
// The share of the old velocity kept at each drag event; the rest comes from the newest movement.
constexpr float VELOCITY_SMOOTHING = 0.5f;

void EnsureMask(RectTransform& viewport) {
    if (viewport.gameObject().GetComponent<RectMask>() == nullptr) {
        viewport.gameObject().AddComponent<RectMask>();
    }
}

// Moves the content by a canvas distance, whatever the scale of its parent.
void Shift(RectTransform& content, float dx, float dy) {
    RectTransform* parent = content.parentRect();
    // The anchored position is in the parent's units: under a parent at scale 0.5, 10 canvas
    // pixels are 20 units.
    const Vector2 scale = parent != nullptr ? parent->canvasScale() : Vector2::ONE;
    Vector2 position = content.anchoredPosition();
    position.x += scale.x != 0.f ? dx / scale.x : 0.f;
    position.y += scale.y != 0.f ? dy / scale.y : 0.f;
    content.SetAnchoredPosition(position);
}

}  // namespace

// Without a viewport set, the object's own rectangle serves as one.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* set = viewport_.Get()) {
        return set;
    }
    return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = WeakRef<RectTransform>(viewport);
    if (viewport != nullptr) {
        EnsureMask(*viewport);
    }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    scrollbar_ = WeakRef<Scrollbar>(scrollbar);
    if (scrollbar != nullptr) {
        // The listener may outlive this component, so the weak reference is tested before anything
        // is called through this.
        scrollbar->onValueChanged().AddListener([this, self = WeakRef<ScrollRect>(this)](float v) {
            if (self) {
                SetVerticalNormalizedPosition(v);
            }
        });
        SyncScrollbar();
    }
}

// 1 is the top and 0 the bottom. With content 1000 high, a viewport of 400 and the content's top
// 150 above the viewport's, the result is 1 - 150 / 600 = 0.75. Content that fits counts as being
// at the top.
float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* content = content_.Get();
    RectTransform* view = viewport();
    if (content == nullptr || view == nullptr) {
        return 1.f;
    }
    const RectF c = content->GetCanvasRect();
    const RectF v = view->GetCanvasRect();
    const float range = c.height - v.height;
    if (range <= 0.f) {
        return 1.f;
    }
    return std::clamp(1.f - (v.y - c.y) / range, 0.f, 1.f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    RectTransform* content = content_.Get();
    RectTransform* view = viewport();
    if (content == nullptr || view == nullptr) {
        return;
    }
    const RectF c = content->GetCanvasRect();
    const RectF v = view->GetCanvasRect();
    const float range = std::max(0.f, c.height - v.height);
    // The reverse of the getter: with a range of 600, position 0.75 puts the content's top 150
    // above the viewport's.
    const float wantedTop = v.y - (1.f - std::clamp(position, 0.f, 1.f)) * range;
    MoveContent(0.f, wantedTop - c.y);
}

void ScrollRect::Reveal(const RectF& canvasRect) {
    RectTransform* view = viewport();
    if (view == nullptr) {
        return;
    }
    const RectF v = view->GetCanvasRect();
    // Gives the smallest move that shows the span, or lines up its start if it begins too early or
    // is larger than the view. In a view from 0 to 400, a span from 380 to 450 gives -50.
    auto distance = [](float start, float size, float viewStart, float viewSize) {
        if (start < viewStart || size > viewSize) {
            return viewStart - start;
        }
        const float overshoot = (start + size) - (viewStart + viewSize);
        return overshoot > 0.f ? -overshoot : 0.f;
    };
    // A glide still running would carry the revealed area away again.
    StopMovement();
    MoveContent(horizontal_ ? distance(canvasRect.x, canvasRect.width, v.x, v.width) : 0.f,
                vertical_ ? distance(canvasRect.y, canvasRect.height, v.y, v.height) : 0.f);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const float dx = horizontal_ ? event.delta.x : 0.f;
    const float dy = vertical_ ? event.delta.y : 0.f;
    MoveContent(dx, dy);
    const float dt = Time::unscaledDeltaTime();
    // A frame without elapsed time has no speed to measure and would divide by zero.
    if (dt > 0.f) {
        // From rest, 12 px in 1/60 s is 720 px per second, of which half, 360, is taken on at
        // once.
        velocityX_ = velocityX_ * VELOCITY_SMOOTHING + (dx / dt) * (1.f - VELOCITY_SMOOTHING);
        velocityY_ = velocityY_ * VELOCITY_SMOOTHING + (dy / dt) * (1.f - VELOCITY_SMOOTHING);
    }
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    // With inertia the velocity is left for Update to glide on.
    if (!inertia_) {
        StopMovement();
    }
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    StopMovement();
    const float distance = event.scrollDeltaY * scrollSensitivity_;
    // Vertical wins when both directions are enabled. A positive wheel value moves the content
    // down, towards its top.
    if (vertical_) {
        MoveContent(0.f, distance);
    } else if (horizontal_) {
        MoveContent(distance, 0.f);
    }
}

void ScrollRect::Awake() {
    if (RectTransform* view = viewport()) {
        EnsureMask(*view);
    }
}

void ScrollRect::Update() {
    const float dt = Time::unscaledDeltaTime();
    if (!dragging_ && (velocityX_ != 0.f || velocityY_ != 0.f) && dt > 0.f) {
        MoveContent(velocityX_ * dt, velocityY_ * dt);
        // The power makes the slowdown independent of the frame rate: two steps of half a second
        // multiply to the same 0.135 as one whole second.
        const float keep = std::pow(DECELERATION_PER_SECOND, dt);
        velocityX_ *= keep;
        velocityY_ *= keep;
        // Both axes must be slow, so a slow axis does not cut short a glide along the other.
        if (std::abs(velocityX_) < MIN_GLIDE_SPEED && std::abs(velocityY_) < MIN_GLIDE_SPEED) {
            StopMovement();
        }
    } else {
        Clamp();  // the content may have changed size
    }
    SyncScrollbar();
}

void ScrollRect::MoveContent(float dx, float dy) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    Shift(*content, dx, dy);
    Clamp();
}

// Also runs from Update while nothing glides, so position changes caused by a resize are reported
// too.
void ScrollRect::Clamp() {
    RectTransform* content = content_.Get();
    RectTransform* view = viewport();
    if (content == nullptr || view == nullptr) {
        return;
    }
    const RectF c = content->GetCanvasRect();
    const RectF v = view->GetCanvasRect();
    // Keep the content over the whole viewport; content smaller than the viewport sits at its
    // top (left) edge.
    auto correction = [](float contentStart, float contentSize, float viewStart, float viewSize) {
        if (contentSize <= viewSize) {
            return viewStart - contentStart;
        }
        if (contentStart > viewStart) {
            return viewStart - contentStart;
        }
        // A gap after the content's end: content from -700 to 300 in a view from 0 to 400 is moved
        // by 100.
        const float overshoot = (viewStart + viewSize) - (contentStart + contentSize);
        return overshoot > 0.f ? overshoot : 0.f;
    };
    const float fixX = horizontal_ ? correction(c.x, c.width, v.x, v.width) : 0.f;
    const float fixY = vertical_ ? correction(c.y, c.height, v.y, v.height) : 0.f;
    if (fixX != 0.f || fixY != 0.f) {
        // Reaching a limit stops the glide on that axis and leaves the other running.
        if (fixY != 0.f) {
            velocityY_ = 0.f;
        }
        if (fixX != 0.f) {
            velocityX_ = 0.f;
        }
        Shift(*content, fixX, fixY);
    }
    // Read after the correction, so listeners get the final position. It is stored before they are
    // called, so a listener that moves the content again is compared with the current value.
    const float now = verticalNormalizedPosition();
    if (now != lastPosition_) {
        lastPosition_ = now;
        onValueChanged_.Invoke(now);
    }
}

void ScrollRect::SyncScrollbar() {
    Scrollbar* scrollbar = scrollbar_.Get();
    RectTransform* content = content_.Get();
    RectTransform* view = viewport();
    if (scrollbar == nullptr || content == nullptr || view == nullptr) {
        return;
    }
    const float contentHeight = content->GetCanvasRect().height;
    const float viewHeight = view->GetCanvasRect().height;
    // The handle covers the visible share of the content: 400 of 1000 gives 0.4, and content
    // without height gives 1.
    scrollbar->SetSize(contentHeight > 0.f ? std::min(1.f, viewHeight / contentHeight) : 1.f);
    // Set without notifying, because the scrollbar's listener would otherwise move the content in
    // turn.
    scrollbar->SetValueWithoutNotify(verticalNormalizedPosition());
}

}  // namespace engine
