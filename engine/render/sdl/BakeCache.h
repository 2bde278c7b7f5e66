#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/render/sdl/SdlHandles.h"
#include "engine/render/sdl/UnusedSweep.h"

namespace engine::sdl {

// Baked drawings of one renderer: render-target textures by key and device size, made once
// and kept while drawn; one not drawn for a while is dropped (a card that left the screen, a
// size the window no longer has), and sooner when the bakes outgrow their budget.
class BakeCache {
public:
    explicit BakeCache(SDL_Renderer* renderer);

    // The texture baked for key at widthPx x heightPx, stamped as drawn; null when none is.
    SDL_Texture* Find(std::uint64_t key, int widthPx, int heightPx);
    // A new target texture for key at that size, cleared to `clear` and kept; null (logged
    // once) when the renderer cannot make one. Drawing still goes where it went before.
    SDL_Texture* Make(std::uint64_t key, int widthPx, int heightPx, SDL_Color clear);
    // Call once a frame, after drawing.
    void EndFrame();
    void SetBudget(std::size_t bytes) { sweep.SetBudget(bytes); }
    std::size_t bytes() const { return sweep.bytes(); }

private:
    struct Baked {
        TexturePtr texture;
        std::uint64_t lastFrame = 0;
        std::size_t bytes = 0;
    };
    using Key = std::tuple<std::uint64_t, int, int>;  // key, width, height

    SDL_Renderer* renderer;
    std::map<Key, Baked> baked;
    UnusedSweep sweep;
    bool failureLogged = false;
};

}  // namespace engine::sdl
