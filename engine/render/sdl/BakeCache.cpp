/*
 * Holds drawings baked into render-target textures, so that what was drawn once can be copied
 * again in later frames. A caller tries Find first, calls Make on a miss and then draws into the
 * texture it gets back, which holds nothing but the clear colour. Both stamp the entry with the
 * sweep's frame number, and EndFrame passes the map to that sweep once a frame.
 */
#include "engine/render/sdl/BakeCache.h"

#include <string>

#include "engine/platform/Debug.h"

namespace engine::sdl {

BakeCache::BakeCache(SDL_Renderer* renderer) : renderer(renderer) {}

SDL_Texture* BakeCache::Find(std::uint64_t key, int widthPx, int heightPx) {
    const auto it = baked.find(Key{key, widthPx, heightPx});
    if (it == baked.end()) {
        return nullptr;
    }
    it->second.lastFrame = sweep.frame();
    return it->second.texture.get();
}

SDL_Texture* BakeCache::Make(std::uint64_t key, int widthPx, int heightPx, SDL_Color clear) {
    const std::size_t bytes =
        static_cast<std::size_t>(widthPx) * static_cast<std::size_t>(heightPx) * 4;
    // Room is made before `entry` is taken below, as the sweep works on the same map.
    sweep.MakeRoom(baked, bytes);
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, widthPx, heightPx));
    if (texture == nullptr) {
        if (!failureLogged) {
            Debug::LogWarning(std::string("Renderer: cannot make a baked texture: ") +
                              SDL_GetError());
            failureLogged = true;
        }
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture.get());
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, previous);
    SDL_Texture* made = texture.get();
    // A new key starts with bytes 0, so only a repeated bake has an old size to take off.
    Baked& entry = baked[Key{key, widthPx, heightPx}];
    sweep.Removed(entry.bytes);  // a bake made again over one kept
    entry = Baked{std::move(texture), sweep.frame(), bytes};
    sweep.Added(bytes);
    return made;
}

void BakeCache::EndFrame() {
    sweep.EndFrame(baked);
}

}  // namespace engine::sdl
