/*
 * Runs the engine in a real window until something asks it to quit. After the host is created and
 * the first scene requested, each pass measures the time since the last one, runs a frame that
 * takes in the waiting SDL events, checks the reasons to quit and sleeps off the rest of a
 * sixtieth of a second. The result is 1 when startup fails and 0 after a normal close; onClosed is
 * called in the second case alone.
 */
#include "engine/testing/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/testing/EngineHost.h"

namespace engine::testing {

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr float MAX_STEP_SECONDS = 0.1f;  // a stall (a dragged window) is not a jump in time

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool IsFullScreen(SDL_Window* window) {
    // The desktop flag contains the bit of plain full screen, so a nonzero result covers both
    // modes.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void ToggleFullScreen(SDL_Window* window) {
    const Uint32 mode = IsFullScreen(window) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window, mode) != 0) {
        Debug::LogWarning(std::string("WindowLoop: cannot switch full screen: ") + SDL_GetError());
    }
}

}  // namespace

int RunWindowLoop(const WindowLoopOptions& options) {
    EngineOptions engine = options.engine;
    engine.headless = false;
    std::unique_ptr<EngineHost> host = EngineHost::Create(engine);
    if (host == nullptr) {
        return 1;
    }
    // The callback takes the place of loading firstScene, so that name is neither checked nor
    // loaded when a callback is set.
    if (options.onEngineStarted) {
        if (!options.onEngineStarted()) {
            return 1;
        }
    } else if (!SceneManager::IsRegistered(options.firstScene)) {
        Debug::LogError("WindowLoop: no scene named \"" + options.firstScene + "\"");
        return 1;
    } else {
        SceneManager::LoadSceneAsync(options.firstScene, LoadSceneMode::Single);
    }
    // Done after startup and before the loop, so a request left over from earlier does not end the
    // first pass, while one made during a frame is kept.
    Application::ClearQuitRequest();

    SDL_Window* window = host->renderer().window();
    int windowWidth = engine.width;
    int windowHeight = engine.height;
    const double start = Now();
    // Makes the first delta close to zero, leaving the time spent on startup out of it.
    double previous = start;
    bool quit = false;
    while (!quit) {
        const double frameStart = Now();
        const auto delta =
            static_cast<float>(std::clamp(frameStart - previous, 0.0, double{MAX_STEP_SECONDS}));
        previous = frameStart;
        host->Frame(delta, [&](InputSystem& input) {
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                if (event.type == SDL_QUIT) {
                    quit = true;
                }
                // Holding the key down sends repeated events; ignoring those gives one switch per
                // press.
                if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 &&
                    event.key.repeat == 0 && window != nullptr) {
                    ToggleFullScreen(window);
                }
                // Sizes taken in full screen are skipped, so onClosed receives the last size the
                // window had as a window.
                if (event.type == SDL_WINDOWEVENT &&
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window != nullptr &&
                    !IsFullScreen(window)) {
                    windowWidth = event.window.data1;
                    windowHeight = event.window.data2;
                }
                input.HandleSdlEvent(event, host->renderer());
            }
        });
        // Checked after the frame, so the frame in which a quit arrives is still completed. Once
        // quit is set, quitWhen is not called.
        quit = quit || Application::IsQuitRequested() || (options.quitWhen && options.quitWhen()) ||
               (options.quitAfterSeconds && Now() - start >= *options.quitAfterSeconds);
        // A loading display needs no pacing: loads go on at the pace of their own work.
        const double spent = Now() - frameStart;
        if (spent < FRAME_SECONDS && !SceneManager::IsLoading()) {
            // After 6 ms of work about 10.67 ms remain, and the cast makes that a 10 ms sleep.
            SDL_Delay(static_cast<Uint32>((FRAME_SECONDS - spent) * 1000.0));
        }
    }
    Debug::Log("WindowLoop: closed");
    // The host is still alive here, so the callback runs before the engine is torn down.
    if (options.onClosed) {
        options.onClosed(windowWidth, windowHeight);
    }
    return 0;
}

}  // namespace engine::testing
