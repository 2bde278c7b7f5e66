#pragma once

namespace engine::sdl {

// Line metrics of a face at one pixel size, whole pixels as SDL_ttf reports them.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;  // positive, below the baseline
    int height = 0;
    int lineSkip = 0;

    bool operator==(const FontMetrics&) const = default;
};

}  // namespace engine::sdl
