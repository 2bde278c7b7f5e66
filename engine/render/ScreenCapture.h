#pragma once
// The screen as a developer tool captures it: the whole output of the last frame drawn (the
// letterbox bars included, unlike Renderer::SaveScreenshot's canvas part), copied into an RGB
// picture and encoded as PNG in memory. The running engine installs its renderer; without one
// every read fails. Main thread only.

#include <string>

#include "engine/render/ScreenPicture.h"

namespace engine {

class Renderer;

class ScreenCapture {
public:
    // nullptr: none.
    static void Use(Renderer* renderer);

    // A black picture of the screen's current size (Screen::width() x Screen::height()).
    static ScreenPicture MakePicture();
    // Copies the whole screen into the picture; false (logged) without a renderer, when the
    // sizes differ or the frame cannot be read.
    static bool ReadScreen(ScreenPicture& picture);
    // The PNG file's bytes; empty (logged) for an empty or damaged picture.
    static std::string EncodePng(const ScreenPicture& picture);
};

}  // namespace engine
