#pragma once

#include <string>

#include "engine/render/FontSettings.h"

namespace engine {

// How the renderer starts: a phone-shaped resizable window, or headless (SDL's software
// renderer into memory; needs no display). Sizes are output pixels.
struct RendererSettings {
    int width = 540;
    int height = 960;
    bool headless = false;
    bool vsync = true;
    std::string windowTitle = "Kestrova";
    FontSettings fonts;
};

}  // namespace engine
