#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// The pointer events a component can receive; the UI event router finds the handlers on the
// object the pointer hits or, failing that, on the nearest ancestor that has one.
//
// | event       | goes to                                                   |
// |-------------|-----------------------------------------------------------|
// | down        | the nearest handler above the hit                         |
// | up          | the object that got the down, wherever the pointer is now |
// | click       | the click handler that got the down, if the release hits it too |
// | drag        | the nearest drag handler above the press, after a small move |
// | scroll      | the nearest scroll handler above the hit                  |
// A click is not sent after a drag began.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& event) = 0;

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEventData& event) = 0;

protected:
    ~IScrollHandler() = default;
};

}  // namespace engine
