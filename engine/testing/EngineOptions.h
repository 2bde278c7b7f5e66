#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/FontSettings.h"
#include "engine/render/RendererChoice.h"

namespace engine::testing {

// How the engine is started, in a window or headless.
struct EngineOptions {
    int width = 540;  // output pixels
    int height = 960;
    bool headless = true;
    // The device language to pretend ("en", "pl", "ja" or "jp", "zh-rCN", or a locale name
    // like "pt_BR"); empty keeps the system's.
    std::string language;
    std::filesystem::path dataDir;   // empty keeps the default data folder
    float stepSeconds = 1.f / 60.f;  // the virtual clock's frame, headless
    bool vsync = true;
    RendererChoice renderer = RendererChoice::Auto;  // window mode
    FontSettings fonts;
    std::filesystem::path windowIcon;  // window mode; empty: none
    // Pictures the first screen shows, decoded on threads of their own while the window, fonts
    // and sound start, and in the renderer's cache before the first frame.
    std::vector<std::filesystem::path> earlyPictures;
};

}  // namespace engine::testing
