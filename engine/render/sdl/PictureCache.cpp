#include "engine/render/sdl/PictureCache.h"

#include <SDL_image.h>

#include "engine/platform/Debug.h"

namespace engine::sdl {

namespace {

std::string KeyOf(const std::filesystem::path& path) {
    return path.lexically_normal().string();
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer(renderer) {}

PictureHandle PictureCache::Load(const std::filesystem::path& path) {
    const std::string key = KeyOf(path);
    if (auto it = byPath.find(key); it != byPath.end()) {
        return it->second;
    }
    SurfacePtr surface(IMG_Load(key.c_str()));
    if (surface == nullptr) {
        Debug::LogWarning("Renderer: cannot load picture " + key + ": " + IMG_GetError());
        return byPath.emplace(key, PictureHandle{}).first->second;
    }
    return Store(key, std::move(surface));
}

PictureHandle PictureCache::Add(const std::filesystem::path& path, SurfacePtr surface) {
    const std::string key = KeyOf(path);
    if (auto it = byPath.find(key); it != byPath.end() && it->second.IsValid()) {
        return it->second;
    }
    byPath.erase(key);
    if (surface == nullptr) {
        Debug::LogWarning("Renderer: cannot load picture " + key);
        return byPath.emplace(key, PictureHandle{}).first->second;
    }
    return Store(key, std::move(surface));
}

SDL_Texture* PictureCache::Texture(const PictureHandle& handle) const {
    if (!handle.IsValid() || static_cast<std::size_t>(handle.id) >= textures.size()) {
        return nullptr;
    }
    return textures[static_cast<std::size_t>(handle.id)].get();
}

void PictureCache::Clear() {
    byPath.clear();
    textures.clear();
}

PictureHandle PictureCache::Store(const std::string& key, SurfacePtr surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (texture == nullptr) {
        Debug::LogWarning("Renderer: cannot make a texture of " + key + ": " + SDL_GetError());
        return byPath.emplace(key, PictureHandle{}).first->second;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const PictureHandle handle{static_cast<int>(textures.size()), surface->w, surface->h};
    textures.push_back(std::move(texture));
    return byPath.emplace(key, handle).first->second;
}

}  // namespace engine::sdl
