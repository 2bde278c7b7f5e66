/*
 * Turns SDL keyboard, mouse, wheel and touch events into changes of one InputState and calls on
 * one UiEventRouter. HandleSdlEvent decodes an event, maps its position to the canvas and goes
 * through the same PointerDown, PointerMove, PointerUp and Scroll that made-up input calls, so
 * both take one path. Those methods write the state first and then call the router, which gets the
 * presses and releases of button 0 alone. Key events change only the state and reach the UI later,
 * through RouteKeys.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/sdl/SdlKeys.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FocusRing.h"

namespace engine {

namespace {

// SDL counts left 1, middle 2, right 3, while the state has left 0, right 1, middle 2, so the
// number can't be passed on as it is. Side buttons give -1, which HandleSdlEvent drops.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// SDL gives finger positions as fractions of the window, so 0.5 across a window 800 wide becomes
// 400 before the mapping. The window's own size is preferred because mouse positions use the same
// units; the output size serves when there is no window.
PointF FingerToCanvas(const SDL_TouchFingerEvent& finger, const Renderer& renderer) {
    int width = renderer.outputWidth();
    int height = renderer.outputHeight();
    if (SDL_Window* window = renderer.window()) {
        SDL_GetWindowSize(window, &width, &height);
    }
    return renderer.WindowToCanvas(
        {finger.x * static_cast<float>(width), finger.y * static_cast<float>(height)});
}

PointF MouseToCanvas(int x, int y, const Renderer& renderer) {
    return renderer.WindowToCanvas({static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace

InputSystem::InputSystem() {
    Input::Use(&state_);
}

InputSystem::~InputSystem() {
    // This runs before the members are destroyed, so Input lets go of state_ while it still
    // exists.
    Input::Use(nullptr);
}

void InputSystem::BeginFrame() {
    Input::BeginFrame();
    state_.BeginFrame();
    router_.BeginFrame();
}

void InputSystem::PointerDown(PointF position, int button) {
    state_.SetPointerPosition(position);
    state_.SetButton(button, true);
    if (button == 0) {
        // Back to the pointer: the ring goes until the next navigation key.
        FocusRing::SetShown(false);
        router_.PointerDown(position);
    }
}

void InputSystem::PointerMove(PointF position) {
    state_.SetPointerPosition(position);
    router_.PointerMove(position);
}

void InputSystem::PointerUp(PointF position, int button) {
    state_.SetPointerPosition(position);
    state_.SetButton(button, false);
    if (button == 0) {
        router_.PointerUp(position);
    }
}

void InputSystem::Scroll(PointF position, float notches) {
    state_.AddScroll(notches);
    router_.Scroll(position, notches);
}

bool InputSystem::HandleSdlEvent(const SDL_Event& event, const Renderer& renderer) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = sdl::KeyCodeFromSdl(event.key.keysym.sym);
            // SDL repeats the down while a key is held; without the repeat test one long press
            // would count as many.
            if (key != KeyCode::None && event.key.repeat == 0) {
                state_.SetKey(key, event.type == SDL_KEYDOWN,
                              (event.key.keysym.mod & KMOD_SHIFT) != 0);
            }
            return true;
        }
        // Touches come as finger events; SDL's mouse copies of them are left out.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonIndex(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) {
                return true;
            }
            const PointF p = MouseToCanvas(event.button.x, event.button.y, renderer);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                PointerDown(p, button);
            } else {
                PointerUp(p, button);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                PointerMove(MouseToCanvas(event.motion.x, event.motion.y, renderer));
            }
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            // A flipped wheel reports the opposite sign, so negating it restores the usual
            // direction: y of -1 becomes 1 notch.
            const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                      ? -static_cast<float>(event.wheel.y)
                                      : static_cast<float>(event.wheel.y);
            Scroll(state_.pointerPosition(), notches);
            return true;
        }
        case SDL_FINGERDOWN:
            // The first finger becomes the pointer and holds that role until it lifts. With finger
            // 5 down, the events of finger 6 change nothing.
            if (touchFinger_ < 0) {
                touchFinger_ = static_cast<long long>(event.tfinger.fingerId);
                PointerDown(FingerToCanvas(event.tfinger, renderer));
            }
            return true;
        case SDL_FINGERMOTION:
            if (static_cast<long long>(event.tfinger.fingerId) == touchFinger_) {
                PointerMove(FingerToCanvas(event.tfinger, renderer));
            }
            return true;
        case SDL_FINGERUP:
            if (static_cast<long long>(event.tfinger.fingerId) == touchFinger_) {
                touchFinger_ = -1;
                PointerUp(FingerToCanvas(event.tfinger, renderer));
            }
            return true;
        case SDL_WINDOWEVENT:
            // The release may go to another window, so the press ends here without a click.
            // Otherwise button 0 would stay held and the old finger would keep new touches out.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                router_.Cancel();
                state_.SetButton(0, false);
                touchFinger_ = -1;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace engine
