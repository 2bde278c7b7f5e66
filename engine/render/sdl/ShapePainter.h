#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/render/sdl/SdlHandles.h"

namespace engine::sdl {

// Filled and outlined rectangles with anti-aliased rounded corners on any SDL renderer, the
// software one included: each corner is a small coverage mask (made once per radius and
// tinted per draw), the rest plain rectangles that do not overlap, so translucent shapes blend
// evenly.
class ShapePainter {
public:
    explicit ShapePainter(SDL_Renderer* renderer);

    void Fill(const SDL_Rect& rect, int radiusPx, SDL_Color color);
    void Outline(const SDL_Rect& rect, int radiusPx, int thicknessPx, SDL_Color color);

private:
    using Corners = std::array<TexturePtr, 4>;  // top-left, top-right, bottom-left, bottom-right

    const Corners* CornersFor(int radiusPx, int thicknessPx);
    void DrawCorners(const Corners& corners, const SDL_Rect& rect, int radiusPx, SDL_Color color);
    void FillEdges(const SDL_Rect& rect, int radiusPx, int thicknessPx);
    void FillRect(int x, int y, int w, int h);

    SDL_Renderer* renderer;
    std::unordered_map<std::uint32_t, Corners> cornerCache;  // radius << 16 | thickness (0: filled)
};

}  // namespace engine::sdl
