#pragma once
// The program's frame loop, as the platform runs one: back to back on the desktop, once per
// browser animation frame on the web (desktop/MainLoopDesktop.cpp, web/MainLoopWeb.cpp).

#include <functional>

namespace engine::platform {

enum class FrameEnd {
    Stop,     // the loop ends
    Paced,    // the next frame waits for the frame time (about 60 a second)
    Unpaced,  // the next frame follows at once (loads go at the pace of their own work)
};

// Runs frame until it returns Stop. On the desktop it returns then; on the web it returns at
// once and the browser calls frame from then on (what it uses must outlive this call).
void RunMainLoop(std::function<FrameEnd()> frame);

// Whether RunMainLoop returns only once the loop has ended.
bool MainLoopBlocks();

}  // namespace engine::platform
