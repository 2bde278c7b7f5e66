/*
 * Turns picture files into SDL textures under integer ids and keeps smaller copies for the sizes
 * they are drawn at. Load decodes a new path and hands it to Add, which uploads it through Store
 * or remembers the failure as an invalid handle. The id indexes `textures`, `keys`, `bases` and
 * `shownIds`, which grow together in Store. TextureForSize finds a copy or has ScaleDown make one,
 * and may then swap the full texture for a smaller base; Restore decodes the file again when more
 * detail is needed. EndFrame lets the sweep go over the copies.
 */
#include "engine/render/sdl/PictureCache.h"

#include <algorithm>

#include "engine/platform/Debug.h"

namespace engine::sdl {

namespace {

// "a/./b.png" and "a/b.png" become one key. Only the text is normalised, so links are not followed
// and the file need not exist.
std::string KeyOf(const std::filesystem::path& path) {
    return path.lexically_normal().string();
}

// Id 2 at 100 x 50 gives 0x200640032. Both sizes must fit 16 bits, which TextureForSize checks,
// and Remove finds a picture's copies by the bits above 32.
std::uint64_t ScaledKey(int id, int width, int height) {
    return (static_cast<std::uint64_t>(id) << 32) | (static_cast<std::uint64_t>(width) << 16) |
           static_cast<std::uint64_t>(height);
}

// Linear filtering makes an exact halving average each block of 2 x 2 pixels.
TexturePtr MakeTarget(SDL_Renderer* renderer, int width, int height) {
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, width, height));
    if (texture != nullptr) {
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer(renderer) {}

// A path that failed before returns its invalid handle at once instead of being decoded every
// time.
PictureHandle PictureCache::Load(const std::filesystem::path& path) {
    if (auto it = byPath.find(KeyOf(path)); it != byPath.end()) {
        return it->second;
    }
    return Add(path, DecodedPicture::Decode(path));
}

bool PictureCache::Contains(const std::filesystem::path& path) const {
    return byPath.contains(KeyOf(path));
}

PictureHandle PictureCache::Add(const std::filesystem::path& path, DecodedPicture picture) {
    const std::string key = KeyOf(path);
    // A good entry wins over whatever comes in, and a failed one gives way only to a picture that
    // decoded.
    if (auto it = byPath.find(key); it != byPath.end() && (it->second.IsValid() || !picture.ok())) {
        return it->second;
    }
    byPath.erase(key);
    if (!picture.ok()) {
        Debug::LogWarning("Renderer: cannot load picture " + key + ": " + picture.error());
        return byPath.emplace(key, PictureHandle{}).first->second;
    }
    return Store(key, SurfacePtr(picture.Release()));
}

void PictureCache::Remove(const std::filesystem::path& path) {
    const auto it = byPath.find(KeyOf(path));
    if (it == byPath.end()) {
        return;
    }
    const PictureHandle handle = it->second;
    byPath.erase(it);
    ++removals;
    if (!handle.IsValid()) {
        return;
    }
    // Ids are never given out again, so a handle kept somewhere cannot draw another picture.
    textures[static_cast<std::size_t>(handle.id)].reset();
    // These copies are erased outside the sweep, so their bytes have to be taken off its total by
    // hand.
    std::erase_if(scaled, [this, &handle](const auto& item) {
        if ((item.first >> 32) != static_cast<std::uint64_t>(handle.id)) {
            return false;
        }
        sweep.Removed(item.second.bytes);
        return true;
    });
}

SDL_Texture* PictureCache::Texture(const PictureHandle& handle) const {
    if (!handle.IsValid() || static_cast<std::size_t>(handle.id) >= textures.size()) {
        return nullptr;
    }
    return textures[static_cast<std::size_t>(handle.id)].get();
}

// A later call for the same picture may replace its base texture, so the pointer should be fetched
// anew for each draw.
SDL_Texture* PictureCache::TextureForSize(const PictureHandle& handle, int widthPx, int heightPx) {
    SDL_Texture* source = Texture(handle);
    if (source == nullptr) {
        return nullptr;
    }
    // Being a reference, it shows the full size that Restore writes into `bases`.
    Base& base = bases[static_cast<std::size_t>(handle.id)];
    if (widthPx >= handle.width || heightPx >= handle.height || widthPx <= 0 || heightPx <= 0 ||
        widthPx > 0xFFFF || heightPx > 0xFFFF) {
        // Once drawn whole, a picture's base is no longer reduced. A base width unlike the
        // handle's means it already was, so the full picture is brought back first; if that fails,
        // the smaller base is drawn stretched.
        base.drawnWhole = true;
        if (base.width != handle.width && Restore(handle)) {
            return Texture(handle);
        }
        return source;
    }
    const std::uint64_t key = ScaledKey(handle.id, widthPx, heightPx);
    if (auto it = scaled.find(key); it != scaled.end()) {
        it->second.lastFrame = sweep.frame();
        return it->second.texture.get();
    }
    // A copy larger than the reduced base would lack detail, so the full picture is decoded again
    // first.
    if ((widthPx > base.width || heightPx > base.height) && Restore(handle)) {
        source = Texture(handle);
    }
    base.drawnWidth = std::max(base.drawnWidth, widthPx);
    base.drawnHeight = std::max(base.drawnHeight, heightPx);
    const std::size_t bytes =
        static_cast<std::size_t>(widthPx) * static_cast<std::size_t>(heightPx) * 4;
    sweep.MakeRoom(scaled, bytes);
    // Goes in with the smallest size a new base may have, the largest width and height drawn so
    // far. A 4000 x 3000 picture first drawn at 500 x 375 ends with a 500 x 375 base, 750,000
    // bytes in place of 48,000,000.
    Level level{nullptr, base.drawnWidth, base.drawnHeight};
    TexturePtr copy = ScaleDown(source, base.width, base.height, widthPx, heightPx,
                                base.drawnWhole ? nullptr : &level);
    if (copy == nullptr) {
        return source;
    }
    // The move frees the old base, so `source` must not be used after it. It comes after the null
    // check, so a failed copy leaves the base as it was.
    if (level.texture != nullptr) {
        SDL_SetTextureBlendMode(level.texture.get(), SDL_BLENDMODE_BLEND);
        textures[static_cast<std::size_t>(handle.id)] = std::move(level.texture);
        base.width = level.width;
        base.height = level.height;
    }
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    sweep.Added(bytes);
    return scaled.emplace(key, Scaled{std::move(copy), sweep.frame(), bytes})
        .first->second.texture.get();
}

bool PictureCache::Restore(const PictureHandle& handle) {
    const auto id = static_cast<std::size_t>(handle.id);
    DecodedPicture picture = DecodedPicture::Decode(keys[id]);
    // Handles already given out carry the picture's size, so a file that now has another size is
    // refused.
    if (!picture.ok() || picture.width() != handle.width || picture.height() != handle.height) {
        Debug::LogWarning("Renderer: cannot decode picture " + keys[id] + " again: " +
                          (picture.ok() ? std::string("its size changed") : picture.error()));
        return false;
    }
    SurfacePtr surface(picture.Release());
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (texture == nullptr) {
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    textures[id] = std::move(texture);
    bases[id].width = handle.width;
    bases[id].height = handle.height;
    return true;
}

// Counts bases at their present, perhaps reduced, size and leaves out the scaled copies.
std::size_t PictureCache::HeldBytes() const {
    std::size_t bytes = 0;
    for (std::size_t id = 0; id < textures.size(); ++id) {
        if (textures[id] != nullptr) {
            bytes += static_cast<std::size_t>(bases[id].width) *
                     static_cast<std::size_t>(bases[id].height) * 4;
        }
    }
    return bytes;
}

void PictureCache::MarkShown(const PictureHandle& handle) {
    const auto id = static_cast<std::size_t>(handle.id);
    if (!handle.IsValid() || id >= shownIds.size() || shownIds[id]) {
        return;
    }
    shownIds[id] = true;
    // A picture removed and loaded again gets a new id but the same key, so its bytes are not
    // added twice.
    if (shownKeys.insert(keys[id]).second) {
        shownBytes +=
            static_cast<std::size_t>(handle.width) * static_cast<std::size_t>(handle.height) * 4;
    }
}

void PictureCache::EndFrame() {
    sweep.EndFrame(scaled);
}

// Halves for as long as both sides stay at or above the target, because one large linear step
// would skip source pixels. From 1000 x 800 to 200 x 150 it goes through 500 x 400 and 250 x 200,
// then makes the last copy.
TexturePtr PictureCache::ScaleDown(SDL_Texture* source, int width, int height, int widthPx,
                                   int heightPx, Level* level) {
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    // A tint or alpha left from earlier drawing would otherwise be baked into the copies.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    TexturePtr step;
    SDL_Texture* current = source;
    while (width / 2 >= widthPx && height / 2 >= heightPx) {
        width /= 2;
        height /= 2;
        TexturePtr half = MakeTarget(renderer, width, height);
        if (half == nullptr) {
            break;
        }
        SDL_SetRenderTarget(renderer, half.get());
        // Without blending, alpha is copied as it is and not mixed with whatever the new target
        // holds.
        SDL_SetTextureBlendMode(current, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, current, nullptr, nullptr);
        SDL_SetTextureBlendMode(current, SDL_BLENDMODE_BLEND);
        // Each half still large enough replaces the one before as the new base, so the smallest
        // such half remains. Later ones go to `step`.
        if (level != nullptr && width >= level->width && height >= level->height) {
            level->texture = std::move(half);  // frees the step before, which made it
            current = level->texture.get();
            continue;
        }
        step = std::move(half);
        current = step.get();
    }
    // The loop compares against the minimum size, so the level's real size is written only after
    // it.
    if (level != nullptr && level->texture != nullptr) {
        int levelWidth = 0;
        int levelHeight = 0;
        SDL_QueryTexture(level->texture.get(), nullptr, nullptr, &levelWidth, &levelHeight);
        level->width = levelWidth;
        level->height = levelHeight;
    }
    TexturePtr result = MakeTarget(renderer, widthPx, heightPx);
    if (result != nullptr) {
        SDL_SetRenderTarget(renderer, result.get());
        SDL_SetTextureBlendMode(current, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, current, nullptr, nullptr);
        SDL_SetTextureBlendMode(current, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderTarget(renderer, previousTarget);
    return result;
}

PictureHandle PictureCache::Store(const std::string& key, SurfacePtr surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (texture == nullptr) {
        Debug::LogWarning("Renderer: cannot make a texture of " + key + ": " + SDL_GetError());
        return byPath.emplace(key, PictureHandle{}).first->second;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // The id is the slot about to be filled, so the four vectors below must be extended together.
    const PictureHandle handle{static_cast<int>(textures.size()), surface->w, surface->h};
    decodedBytes += static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    textures.push_back(std::move(texture));
    keys.push_back(key);
    bases.push_back(Base{surface->w, surface->h});
    shownIds.push_back(false);
    return byPath.emplace(key, handle).first->second;
}

}  // namespace engine::sdl
