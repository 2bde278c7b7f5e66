/*
 * Turns drags into a value from 0 to 1 and keeps the handle's anchors in step with it and with the
 * size; SetValue moves the handle before its listeners run.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Scrollbar::SetValue(float value) {
    const float clamped = std::clamp(value, 0.f, 1.f);
    if (clamped == value_) {
        return;
    }
    SetValueWithoutNotify(clamped);
    onValueChanged_.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.f, 1.f);
    PlaceHandle();
}

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.f, 1.f);
    PlaceHandle();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    handle_ = WeakRef<RectTransform>(handle);
    PlaceHandle();
}

void Scrollbar::OnBeginDrag(const PointerEventData&) {}

void Scrollbar::OnDrag(const PointerEventData& event) {
    const RectF track = RectTransform::Of(gameObject()).GetCanvasRect();
    const float travel = track.height * (1.f - size_);
    // Zero travel, when the handle fills the track, must not be divided by. A track of 500 with
    // size 0.2 leaves 400, so a delta of 100 lowers the value by 0.25.
    if (travel > 0.f) {
        SetValue(value_ - event.delta.y / travel);
    }
}

void Scrollbar::OnEndDrag(const PointerEventData&) {}

void Scrollbar::PlaceHandle() {
    RectTransform* handle = handle_.Get();
    if (handle == nullptr) {
        return;
    }
    // Value 0.75 with size 0.2 gives top 0.2, so the handle spans 0.2 to 0.4.
    const float top = (1.f - value_) * (1.f - size_);
    handle->SetAnchors({0.f, top}, {1.f, top + size_});
    handle->SetOffsetMin(Vector2::ZERO);
    handle->SetOffsetMax(Vector2::ZERO);
}

}  // namespace engine
