#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"

namespace enginetest {

// The colour of one pixel of the last frame a headless renderer drew, read back from a
// screenshot.
inline SDL_Color PixelAt(engine::Renderer& renderer, int x, int y) {
    // One file per process: test programs run side by side.
    const auto file = std::filesystem::temp_directory_path() /
                      ("kestrova_ui_pixel_" + std::to_string(getpid()) + ".png");
    EXPECT_TRUE(renderer.SaveScreenshot(file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        ADD_FAILURE() << "cannot read " << file;
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* pixels = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const SDL_Color c{pixels[0], pixels[1], pixels[2], pixels[3]};
    SDL_FreeSurface(rgba);
    return c;
}

}  // namespace enginetest
