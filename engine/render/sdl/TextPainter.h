#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/RectF.h"
#include "engine/render/TextLayout.h"
#include "engine/render/detail/CanvasTransform.h"
#include "engine/render/sdl/SdlHandles.h"
#include "engine/render/sdl/UnusedSweep.h"

namespace engine::sdl {

class FontLibrary;

// Draws laid-out text: each run is shaped and rasterised by SDL_ttf (HarfBuzz) at the device
// pixel size, so text stays crisp at any window size, and placed where the layout put it.
// A run is rasterised once per colour and re-blitted on later frames (only its opacity is
// applied per draw: the software renderer blends an untinted texture several times faster);
// runs not drawn for a while are dropped, and sooner when the runs outgrow their budget.
class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextPainter();

    // Lines wholly outside the device rectangle `clip` are skipped.
    void Draw(const TextLayout& layout, const detail::CanvasTransform& transform, const RectF& box,
              SDL_Color color, const SDL_Rect& clip, float glyphScale = 1.f);
    // Call once a frame: forgets runs not drawn for a while.
    void EndFrame();
    void SetBudget(std::size_t bytes) { sweep.SetBudget(bytes); }
    std::size_t bytes() const { return sweep.bytes(); }

private:
    struct Entry;

    bool MayShow(const TextLine& line, const detail::CanvasTransform& transform, const RectF& box,
                 int sizePx, float glyphScale, const SDL_Rect& clip) const;
    const Entry* Raster(int face, int sizePx, SDL_Color color, std::string_view text);

    SDL_Renderer* renderer;
    FontLibrary& fonts;
    std::unordered_map<std::string, Entry> cache;
    UnusedSweep sweep;
};

}  // namespace engine::sdl
