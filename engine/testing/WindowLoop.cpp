/*
 * Runs the engine in a real window on real time. RunWindowLoop starts the engine and the first
 * scene, then hands Frame to the platform's main loop; each Frame measures the time passed, feeds
 * SDL events to the input system and decides whether to go on. LoopState carries everything
 * between frames. Finish reports the closing size, from the loop callback or after the loop
 * returns, depending on whether the platform's loop blocks.
 */
#include "engine/testing/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/Renderer.h"
#include "engine/testing/EngineHost.h"
#include "engine/testing/ScriptBridge.h"

namespace engine::testing {

namespace {

constexpr float MAX_STEP_SECONDS = 0.1f;  // a stall (a dragged window) is not a jump in time

// Seconds from an arbitrary origin, so only the difference between two readings means anything.
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// The desktop full-screen flag includes SDL's plain full-screen bit, so a non-zero test matches
// either kind of full screen.
bool IsFullScreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void ToggleFullScreen(SDL_Window* window) {
    const Uint32 mode = IsFullScreen(window) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window, mode) != 0) {
        Debug::LogWarning(std::string("WindowLoop: cannot switch full screen: ") + SDL_GetError());
    }
}

}  // namespace

namespace {

// Everything a frame needs, on the heap: on the web the loop goes on after RunWindowLoop returns.
struct LoopState {
    WindowLoopOptions options;
    std::unique_ptr<EngineHost> host;
    SDL_Window* window = nullptr;
    // These follow resizes only outside full screen, so closing from full screen still reports the
    // last windowed size.
    int windowWidth = 0;
    int windowHeight = 0;
    double start = 0.0;
    double previous = 0.0;
};

void Finish(LoopState& state) {
    Debug::Log("WindowLoop: closed");
    if (state.options.onClosed) {
        state.options.onClosed(state.windowWidth, state.windowHeight);
    }
}

platform::FrameEnd Frame(LoopState& state) {
    const double frameStart = Now();
    // After a 2.5 second stall the game advances by 0.1 seconds; a 0.016 second frame passes
    // unchanged. Since previous takes the true time, the excess is dropped rather than spread over
    // later frames.
    const auto delta =
        static_cast<float>(std::clamp(frameStart - state.previous, 0.0, double{MAX_STEP_SECONDS}));
    state.previous = frameStart;
    bool quit = false;
    SDL_Window* window = state.window;
    state.host->Frame(delta, [&](InputSystem& input) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                quit = true;
            }
            // Key repeats are ignored, otherwise holding F11 would flip the mode over and over.
            // The event still reaches the input system below.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 &&
                event.key.repeat == 0 && window != nullptr) {
                ToggleFullScreen(window);
            }
            if (event.type == SDL_WINDOWEVENT &&
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window != nullptr &&
                !IsFullScreen(window)) {
                state.windowWidth = event.window.data1;
                state.windowHeight = event.window.data2;
            }
            input.HandleSdlEvent(event, state.host->renderer());
        }
    });
    const WindowLoopOptions& options = state.options;
    // Checked after the host's frame, so a frame in which quitting is asked for still runs
    // through. The time limit uses the real clock, not the clamped steps, and quitWhen is not
    // called once an earlier condition holds.
    quit = quit || Application::IsQuitRequested() || (options.quitWhen && options.quitWhen()) ||
           (options.quitAfterSeconds && Now() - state.start >= *options.quitAfterSeconds);
    if (quit) {
        return platform::FrameEnd::Stop;
    }
    // A loading display needs no pacing: loads go on at the pace of their own work.
    return SceneManager::IsLoading() ? platform::FrameEnd::Unpaced : platform::FrameEnd::Paced;
}

}  // namespace

int RunWindowLoop(const WindowLoopOptions& options) {
    auto state = std::make_unique<LoopState>();
    state->options = options;
    EngineOptions engine = options.engine;
    engine.headless = false;
    state->host = EngineHost::Create(engine);
    if (state->host == nullptr) {
        return 1;
    }
    // With a start callback, firstScene is neither checked nor loaded.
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
    // Must come before the first frame, because Frame stops the loop as soon as it sees a pending
    // request.
    Application::ClearQuitRequest();
    InstallScriptBridge(*state->host);

    state->window = state->host->renderer().window();
    state->windowWidth = engine.width;
    state->windowHeight = engine.height;
    // Taken after start-up, so neither the first delta nor quitAfterSeconds counts the time the
    // engine needed to start.
    state->start = Now();
    state->previous = state->start;
    LoopState* running = state.get();
    platform::RunMainLoop([running] {
        const platform::FrameEnd end = Frame(*running);
        // Where the main loop does not block, the stopping frame is the last chance to report. The
        // blocking case calls Finish after the loop instead, so onClosed runs once either way.
        if (end == platform::FrameEnd::Stop && !platform::MainLoopBlocks()) {
            Finish(*running);
        }
        return end;
    });
    if (!platform::MainLoopBlocks()) {
        static_cast<void>(state.release());  // the browser's frames go on using it
        return 0;
    }
    Finish(*state);
    return 0;
}

}  // namespace engine::testing
