#pragma once

#include <filesystem>
#include <string>

#include "engine/render/FontSettings.h"
#include "engine/render/RendererChoice.h"

namespace engine {

// How the renderer starts: a phone-shaped resizable window, or headless (SDL's software
// renderer into memory; needs no display). Sizes are output pixels.
struct RendererSettings {
    int width = 540;
    int height = 960;
    bool headless = false;
    bool vsync = true;
    RendererChoice renderer = RendererChoice::Auto;  // a window's
    std::string windowTitle = "Kestrova";
    // A picture SDL_image reads (PNG, SVG); empty or unreadable keeps the system's icon.
    std::filesystem::path windowIcon;
    FontSettings fonts;
};

}  // namespace engine
