#pragma once

#include "engine/input/KeyCode.h"
#include "engine/render/PointF.h"

namespace engine {

class InputState;

// The keyboard and pointer as every component reads them during a frame, e.g.
// `if (Input::GetKeyDown(KeyCode::Escape))` for the Back key. "Down" and "Up" are true only
// in the frame the change happened. Without an installed state every query reads false.
// Main thread only.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // Escape or the Android Back key went down this frame.
    static bool GetBackDown() { return GetKeyDown(KeyCode::Escape); }

    // Buttons: 0 primary (a touch counts as it), 1 secondary, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Reference-canvas pixels.
    static PointF mousePosition();
    static float mouseScrollDeltaY();

    // The state the queries read; nullptr: none.
    static void Use(const InputState* state);

    // A system view in front of the game (the games service's leaderboard view, as a phone
    // shows it over the app) holds the input: while any hold is on, every query above reads
    // nothing, so the screen behind it does not act on Back. The view's own controls still get
    // their taps and key shortcuts through the UI routing. A hold let go stays on to the end of
    // the frame, so the key that closed the view does not reach the screen behind it as well.
    static void HoldForSystemView(bool hold);
    static bool IsHeldForSystemView();
    // The host's frame start (InputSystem::BeginFrame): ends holds let go in the last frame.
    static void BeginFrame();
};

}  // namespace engine
