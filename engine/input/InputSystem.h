#pragma once

#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyboardNavigation.h"
#include "engine/input/UiEventRouter.h"
#include "engine/render/PointF.h"

union SDL_Event;

namespace engine {

class Renderer;

// The input side of a running engine: it keeps the state that Input reads (installed while
// the system lives), routes the primary pointer to the UI and the keys to the keyboard
// navigation. The host feeds it between frames: BeginFrame, then the events (from SDL, or made
// up by the headless driver), then RouteKeys, then the runtime's frame. Positions are
// reference-canvas pixels. Main thread only.
class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void BeginFrame();

    // Shift counts as held when its own down came earlier (a made-up key has no modifiers).
    void KeyDown(KeyCode key) { state_.SetKey(key, true, state_.IsShiftHeld()); }
    void KeyUp(KeyCode key) { state_.SetKey(key, false); }
    // Button 0 (primary, or a touch) also drives the UI.
    void PointerDown(PointF position, int button = 0);
    void PointerMove(PointF position);
    void PointerUp(PointF position, int button = 0);
    void Scroll(PointF position, float notches);
    // The frame's key downs move or press the keyboard focus.
    void RouteKeys() { navigation_.Route(state_, router_); }

    // Window mode: one SDL keyboard, mouse, wheel or touch event. Window positions are mapped
    // to the canvas through the renderer. False for events that are not input.
    bool HandleSdlEvent(const SDL_Event& event, const Renderer& renderer);

    const InputState& state() const { return state_; }
    UiEventRouter& router() { return router_; }

private:
    InputState state_;
    UiEventRouter router_;
    KeyboardNavigation navigation_;
    long long touchFinger_ = -1;  // the finger that acts as the pointer, -1 when none
};

}  // namespace engine
