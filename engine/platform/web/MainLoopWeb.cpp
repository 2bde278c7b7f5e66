#include <emscripten.h>

#include <utility>

#include "engine/platform/MainLoop.h"

namespace engine::platform {

namespace {

std::function<FrameEnd()>& Frame() {
    static std::function<FrameEnd()> frame;
    return frame;
}

void OnAnimationFrame() {
    if (Frame()() == FrameEnd::Stop) {
        emscripten_cancel_main_loop();
    }
}

}  // namespace

void RunMainLoop(std::function<FrameEnd()> frame) {
    Frame() = std::move(frame);
    // The browser paces frames (requestAnimationFrame); this call returns to the page.
    emscripten_set_main_loop(OnAnimationFrame, 0, 0);
}

bool MainLoopBlocks() {
    return false;
}

}  // namespace engine::platform
