#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A vertical scrollbar: its handle covers `size` of the track (0..1) and sits at the top for
// value 1, at the bottom for value 0, the way a scroll view's vertical position counts.
// Dragging the handle (or the track) changes the value.
class Scrollbar final : public Component, public IDragHandler {
public:
    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    RectTransform* handleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* handle);

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    void PlaceHandle();

    float value_ = 1.f;
    float size_ = 0.2f;
    UiEvent<float> onValueChanged_;
    WeakRef<RectTransform> handle_;
};

}  // namespace engine
