#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/testing/EngineOptions.h"

namespace engine::testing {

struct WindowLoopOptions {
    EngineOptions engine;    // headless is forced off
    std::string firstScene;  // a registered scene, loaded when there is no onEngineStarted
    // Once the engine runs: registers the program's scenes and loads the first one itself;
    // false (logged by it) ends the loop with exit code 1.
    std::function<bool()> onEngineStarted;
    // Ends the loop after this much real time (smoke tests); none runs until the window is
    // closed or Application::Quit() is called.
    std::optional<double> quitAfterSeconds;
    // Ends the loop after the first frame at whose end this holds (start-up timing).
    std::function<bool()> quitWhen;
    // When the loop ends: the window's last size outside full screen, in window pixels.
    std::function<void(int widthPx, int heightPx)> onClosed;
};

// The program's window mode: opens the phone-shaped window, loads the first scene and runs
// frames on real time (at most about 60 a second, back to back while scenes load) with the
// player's keyboard, mouse and touch, until the window is closed or the game quits. F11 switches
// full screen on and off. Returns the process exit code: 0, or 1 when the window or the first
// scene cannot be had (logged).
int RunWindowLoop(const WindowLoopOptions& options);

}  // namespace engine::testing
