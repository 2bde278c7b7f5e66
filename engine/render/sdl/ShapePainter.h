#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/render/sdl/SdlHandles.h"
#include "engine/render/sdl/UnusedSweep.h"

namespace engine::sdl {

// Filled and outlined rectangles with anti-aliased rounded corners on any SDL renderer, the
// software one included: each corner is a small coverage mask (made once per radius and
// tinted per draw), the rest plain rectangles that do not overlap, so translucent shapes blend
// evenly. Masks are kept while drawn, within a budget; those first wanted while a drawing is
// baked are made for the moment only (a soft light's large discs would otherwise stay for
// good, a few megabytes each, though the bake never paints them again).
class ShapePainter {
public:
    explicit ShapePainter(SDL_Renderer* renderer);

    void Fill(const SDL_Rect& rect, int radiusPx, SDL_Color color);
    void Outline(const SDL_Rect& rect, int radiusPx, int thicknessPx, SDL_Color color);

    // Around the painting of a bake (they nest).
    void BeginBake() { ++baking; }
    void EndBake();
    // Call once a frame, after drawing.
    void EndFrame() { sweep.EndFrame(cornerCache); }
    void SetBudget(std::size_t bytes) { sweep.SetBudget(bytes); }
    std::size_t bytes() const { return sweep.bytes(); }

private:
    // Top-left, top-right, bottom-left, bottom-right.
    struct Corners {
        std::array<TexturePtr, 4> textures;
        std::uint64_t lastFrame = 0;
        std::size_t bytes = 0;
    };

    const Corners* CornersFor(int radiusPx, int thicknessPx);
    bool MakeCorners(int radiusPx, int thicknessPx, Corners& corners) const;
    void DrawCorners(const Corners& corners, const SDL_Rect& rect, int radiusPx, SDL_Color color);
    void FillEdges(const SDL_Rect& rect, int radiusPx, int thicknessPx);
    void FillRect(int x, int y, int w, int h);

    SDL_Renderer* renderer;
    std::unordered_map<std::uint32_t, Corners> cornerCache;  // radius << 16 | thickness (0: filled)
    UnusedSweep sweep;
    Corners passing;  // the last masks made for a bake alone
    int baking = 0;
};

}  // namespace engine::sdl
