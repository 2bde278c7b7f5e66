#pragma once
// The desktop side of the web bench's game-screen frame: the game headless at the browser's
// canvas size, brought to the same screen by the same script lines the page runs.

#include <filesystem>

namespace KestrovaBench {

// The mean frame in milliseconds, on a first start at widthxheight after the lines of `script`
// (each tried again until it holds); -1 when a line never held.
double PhoneFrameMs(int width, int height, const std::filesystem::path& script);

}  // namespace KestrovaBench
