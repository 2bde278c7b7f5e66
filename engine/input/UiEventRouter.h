#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/render/PointF.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

// Turns the primary pointer's down, move and up into the UI's pointer events (see
// PointerHandlers.h): the raycaster finds the topmost graphic under the pointer and the events
// go to the nearest handlers above it. Every handler of that kind on the chosen object gets the
// event. Controls under a CanvasGroup that is not interactable get none. A release away from
// the pressed control is no click, and nor is a release after a drag began. Positions are
// reference-canvas pixels.
//
// Events come in frames (BeginFrame, then the frame's events). A control shown while a
// frame's events are handled (a click that opened it, say) ignores the presses that follow in
// the same frame: they began before the player could see it, aimed at what was there before.
class UiEventRouter {
public:
    // How far the pointer moves before a press becomes a drag.
    static constexpr float DRAG_THRESHOLD = 20.f;

    // The start of a frame's events.
    void BeginFrame();
    void PointerDown(PointF position);
    void PointerMove(PointF position);
    void PointerUp(PointF position);
    void Scroll(PointF position, float notches);
    // Ends a press without a click (the window lost the pointer).
    void Cancel();
    // A press from the keyboard: the control's down, up and click handlers, as a tap on it
    // would send them, whatever is under the pointer.
    void Press(GameObject& control);

    // The object a tap at the point would click, or the scroll view a wheel turn there would
    // move; nullptr when none (or it is not interactable).
    static GameObject* ClickTargetAt(PointF position);
    static GameObject* ScrollTargetAt(PointF position);

    bool isPointerDown() const { return down_; }
    // The object that received the pointer down, while the pointer is down.
    GameObject* pressedObject() const { return pressed_.Get(); }

private:
    void Track(PointF position);

    PointerEventData event_;
    WeakRef<GameObject> pressed_;
    WeakRef<GameObject> dragged_;
    std::uint64_t frameStartSerial_ = 0;
    bool inFrame_ = false;
    bool down_ = false;
    bool dragging_ = false;
};

}  // namespace engine
