/*
 * Turns pointer positions into handler calls on UI objects. A press picks two targets, one to
 * press and one that may be dragged, and keeps them as weak references until the release. Moving
 * far enough turns the gesture into a drag, which rules out the click; otherwise the release
 * clicks if it lands on the pressed object. Press, ClickTargetAt and ScrollTargetAt work outside
 * this gesture and leave its state alone, which lets the keyboard navigation use them at any time.
 */
#include "engine/input/UiEventRouter.h"

#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {

// The handlers are gathered before any is called, so a handler that adds components does not
// disturb the loop in Send.
template <class Handler>
std::vector<Handler*> HandlersOn(GameObject& object) {
    std::vector<Handler*> found;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (!component.isActiveAndEnabled()) {
            continue;
        }
        if (auto* handler = dynamic_cast<Handler*>(&component)) {
            found.push_back(handler);
        }
    }
    return found;
}

// The nearest object from `start` upwards with a handler of the kind; nullptr when there is
// none, or when it sits under a group that is not interactable.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* o = start; o != nullptr; o = o->parent()) {
        // The nearest object with a handler decides. If its group is not interactable the search
        // ends there, so a disabled button does not pass its tap to a parent.
        if (!HandlersOn<Handler>(*o).empty()) {
            return CanvasGroup::EffectAt(*o).interactable ? o : nullptr;
        }
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* object, Call call) {
    // Checked on each call, because an earlier handler may have deactivated the object.
    if (object == nullptr || !object->activeInHierarchy()) {
        return;
    }
    for (Handler* handler : HandlersOn<Handler>(*object)) {
        call(*handler);
    }
}

float Distance(PointF a, PointF b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

void UiEventRouter::BeginFrame() {
    // Controls shown after this point get a higher serial, which PointerDown uses to recognise
    // them.
    frameStartSerial_ = Selectable::LastShownSerial();
    inFrame_ = true;
}

void UiEventRouter::PointerDown(PointF position) {
    // A second down without a release finishes the first gesture at its last position, so handlers
    // that saw a down also get their up.
    if (down_) {
        PointerUp(event_.position);
    }
    event_ = PointerEventData{};
    event_.position = position;
    event_.pressPosition = position;
    down_ = true;
    dragging_ = false;

    GameObject* hit = UiRaycaster::Raycast(position);
    GameObject* pressed = FindHandlerObject<IPointerDownHandler>(hit);
    // An object that only handles clicks must be remembered too, or PointerUp would have nothing
    // to match the release against.
    if (pressed == nullptr) {
        pressed = FindHandlerObject<IPointerClickHandler>(hit);
    }
    if (pressed != nullptr && inFrame_) {
        const auto* control = pressed->GetComponent<Selectable>();
        // A control that appeared since the frame began was not what the player aimed at, so the
        // press is dropped. Before the first BeginFrame there is no serial to compare with and the
        // test is skipped.
        if (control != nullptr && control->shownSerial() > frameStartSerial_) {
            pressed = nullptr;
        }
    }
    pressed_ = WeakRef<GameObject>(pressed);
    // Often a parent of the pressed object, such as a scroll view around a button; which of them
    // gets the gesture is decided in PointerMove.
    dragged_ = WeakRef<GameObject>(FindHandlerObject<IDragHandler>(hit));
    event_.pressed = pressed;
    Send<IPointerDownHandler>(pressed, [this](auto& h) { h.OnPointerDown(event_); });
}

void UiEventRouter::PointerMove(PointF position) {
    Track(position);
    if (!down_) {
        return;
    }
    GameObject* dragged = dragged_.Get();
    // Measured in a straight line from the press position, not along the path: 3 across and 4 down
    // count as 5, and wandering back towards the start lowers it again.
    if (!dragging_ && dragged != nullptr &&
        Distance(position, event_.pressPosition) >= DRAG_THRESHOLD) {
        dragging_ = true;
        event_.dragging = true;
        // The press ends here for a control that is not the one being dragged: no click.
        if (GameObject* pressed = pressed_.Get(); pressed != nullptr && pressed != dragged) {
            Send<IPointerUpHandler>(pressed, [this](auto& h) { h.OnPointerUp(event_); });
            pressed_.Reset();
            event_.pressed = nullptr;
        }
        Send<IDragHandler>(dragged, [this](auto& h) { h.OnBeginDrag(event_); });
    }
    // The move that starts a drag also sends its first OnDrag, right after OnBeginDrag.
    if (dragging_) {
        Send<IDragHandler>(dragged, [this](auto& h) { h.OnDrag(event_); });
    }
}

void UiEventRouter::PointerUp(PointF position) {
    if (!down_) {
        Track(position);
        return;
    }
    // Handles the last stretch first, so a release far from the press becomes a drag and not a
    // click. It may also reset pressed_, which is why that is read afterwards.
    PointerMove(position);
    down_ = false;
    GameObject* pressed = pressed_.Get();
    Send<IPointerUpHandler>(pressed, [this](auto& h) { h.OnPointerUp(event_); });
    // Casting again at the release point means that sliding off a control before letting go
    // cancels the click.
    if (!dragging_ && pressed != nullptr &&
        FindHandlerObject<IPointerClickHandler>(UiRaycaster::Raycast(position)) == pressed) {
        Send<IPointerClickHandler>(pressed, [this](auto& h) { h.OnPointerClick(event_); });
    }
    if (dragging_) {
        Send<IDragHandler>(dragged_.Get(), [this](auto& h) { h.OnEndDrag(event_); });
    }
    pressed_.Reset();
    dragged_.Reset();
    dragging_ = false;
    event_.pressed = nullptr;
    event_.dragging = false;
}

void UiEventRouter::Scroll(PointF position, float notches) {
    Track(position);
    // Works on a copy, so the wheel amount does not stay in the event that later moves and
    // releases send.
    PointerEventData scroll = event_;
    scroll.scrollDeltaY = notches;
    GameObject* target = FindHandlerObject<IScrollHandler>(UiRaycaster::Raycast(position));
    Send<IScrollHandler>(target, [&scroll](auto& h) { h.OnScroll(scroll); });
}

// Ends the gesture with an up and, if dragging, an end of drag, but never a click.
void UiEventRouter::Cancel() {
    if (!down_) {
        return;
    }
    down_ = false;
    Send<IPointerUpHandler>(pressed_.Get(), [this](auto& h) { h.OnPointerUp(event_); });
    if (dragging_) {
        Send<IDragHandler>(dragged_.Get(), [this](auto& h) { h.OnEndDrag(event_); });
    }
    pressed_.Reset();
    dragged_.Reset();
    dragging_ = false;
}

// Uses its own event, so a pointer gesture in progress is not disturbed. If the down or up handler
// deactivates the control, Send drops the calls that remain.
void UiEventRouter::Press(GameObject& control) {
    PointerEventData press;
    press.position = press.pressPosition = RectTransform::Of(control).GetCanvasRect().Center();
    press.pressed = &control;
    Send<IPointerDownHandler>(&control, [&press](auto& h) { h.OnPointerDown(press); });
    Send<IPointerUpHandler>(&control, [&press](auto& h) { h.OnPointerUp(press); });
    Send<IPointerClickHandler>(&control, [&press](auto& h) { h.OnPointerClick(press); });
}

GameObject* UiEventRouter::ClickTargetAt(PointF position) {
    return FindHandlerObject<IPointerClickHandler>(UiRaycaster::Raycast(position));
}

GameObject* UiEventRouter::ScrollTargetAt(PointF position) {
    return FindHandlerObject<IScrollHandler>(UiRaycaster::Raycast(position));
}

void UiEventRouter::Track(PointF position) {
    // The delta has to be taken before the position is overwritten: from x 10 to x 14 it is 4.
    event_.delta = {position.x - event_.position.x, position.y - event_.position.y};
    event_.position = position;
}

}  // namespace engine
