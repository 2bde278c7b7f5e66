#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/PictureHandle.h"
#include "engine/render/sdl/SdlHandles.h"

namespace engine::sdl {

// Pictures decoded once per path and kept as textures of one renderer. A picture that cannot
// be read is logged once and remembered as missing, so it is not retried every frame.
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer);

    PictureHandle Load(const std::filesystem::path& path);
    // Takes over a surface decoded elsewhere (a worker thread) for `path`.
    PictureHandle Add(const std::filesystem::path& path, SurfacePtr surface);
    SDL_Texture* Texture(const PictureHandle& handle) const;
    void Clear();

private:
    PictureHandle Store(const std::string& key, SurfacePtr surface);

    SDL_Renderer* renderer;
    std::unordered_map<std::string, PictureHandle> byPath;
    std::vector<TexturePtr> textures;
};

}  // namespace engine::sdl
