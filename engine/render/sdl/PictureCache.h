#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/DecodedPicture.h"
#include "engine/render/PictureHandle.h"
#include "engine/render/sdl/SdlHandles.h"
#include "engine/render/sdl/UnusedSweep.h"

namespace engine::sdl {

// Pictures decoded once per path and kept as textures of one renderer. A picture that cannot
// be read is logged once and remembered as missing, so it is not retried every frame.
// Pictures drawn smaller than they are get a copy scaled down once (in halving steps, so
// portraits do not shimmer) and kept while drawn at that size: the software renderer would
// otherwise filter every picture on every frame. A picture only ever drawn smaller keeps, in
// place of its decoded pixels, the smallest halving step every size drawn so far starts from
// (an icon decoded at 256 and drawn at 70 keeps 128): the copies come out the same, in a
// quarter of the memory or less. Drawn larger again (a resized window), it is decoded anew.
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer);

    PictureHandle Load(const std::filesystem::path& path);
    bool Contains(const std::filesystem::path& path) const;
    // Takes over a picture decoded elsewhere (a worker thread) for `path`. A path known
    // already keeps its picture, and a failure is logged only the first time.
    PictureHandle Add(const std::filesystem::path& path, DecodedPicture picture);
    // Frees the picture of `path` and its scaled copies; its handles draw nothing from then on,
    // and a later Load or Add decodes it afresh under a new id. Unknown paths are ignored.
    void Remove(const std::filesystem::path& path);
    // Goes up by one with every Remove, so holders of handles know to look theirs up again.
    std::uint64_t generation() const { return removals; }
    SDL_Texture* Texture(const PictureHandle& handle) const;
    // The texture to draw `handle` at widthPx x heightPx. May switch the render target (and so
    // reset its clip rectangle) while it makes a scaled copy.
    SDL_Texture* TextureForSize(const PictureHandle& handle, int widthPx, int heightPx);
    // The bytes of every picture decoded so far, at four bytes a pixel.
    std::size_t DecodedBytes() const { return decodedBytes; }
    // The bytes the pictures hold now (their decoded pixels or halving steps), copies apart.
    std::size_t HeldBytes() const;
    // Call when `handle` is drawn. ShownBytes: the bytes of the pictures drawn so far at their
    // decoded size, each path counted once (one decoded again after a Remove too).
    void MarkShown(const PictureHandle& handle);
    std::size_t ShownBytes() const { return shownBytes; }
    // Call once a frame: drops scaled copies not drawn for a while.
    void EndFrame();
    // Scaled copies not drawn in a frame go sooner once they hold more than this.
    void SetScaledBudget(std::size_t bytes) { sweep.SetBudget(bytes); }
    std::size_t scaledBytes() const { return sweep.bytes(); }

private:
    // What a picture keeps: its decoded pixels or a halving step of them (width, height), and
    // the largest size it was drawn at below its own.
    struct Base {
        int width = 0;
        int height = 0;
        bool drawnWhole = false;
        int drawnWidth = 0;
        int drawnHeight = 0;
    };
    struct Level {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };

    struct Scaled {
        TexturePtr texture;
        std::uint64_t lastFrame = 0;
        std::size_t bytes = 0;
    };

    PictureHandle Store(const std::string& key, SurfacePtr surface);
    // `level`, when given, gets the smallest halving step at least its size (none when the
    // first step is already smaller).
    TexturePtr ScaleDown(SDL_Texture* source, int width, int height, int widthPx, int heightPx,
                         Level* level);
    // The picture's decoded pixels again in place of a halving step; false (logged) on failure.
    bool Restore(const PictureHandle& handle);

    SDL_Renderer* renderer;
    std::unordered_map<std::string, PictureHandle> byPath;
    std::vector<TexturePtr> textures;
    std::vector<std::string> keys;  // by id
    std::vector<Base> bases;        // by id
    std::vector<bool> shownIds;
    std::unordered_set<std::string> shownKeys;
    std::unordered_map<std::uint64_t, Scaled> scaled;  // id, width, height
    UnusedSweep sweep;
    std::size_t decodedBytes = 0;
    std::size_t shownBytes = 0;
    std::uint64_t removals = 0;
};

}  // namespace engine::sdl
