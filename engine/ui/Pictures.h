#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {

class PicturePreloader;

// Pictures decoded ahead of drawing for screens that change what they show while they are up
// (a list paged through): Load decodes files on the picture workers, off the main thread, and
// each call of its poll hands what is done to the renderer's picture cache; Unload frees a
// picture's pixels again. The host installs its renderer's (UiRenderer::Install). Without one
// nothing is drawn and nothing is waited for: loads report done at once, every picture counts
// as loaded. Main thread only.
class Pictures {
public:
    // The poll hands over the pictures finished so far and gives the share done (1: all).
    static LoadPoll Load(std::vector<std::filesystem::path> files);
    static void Unload(const std::filesystem::path& file);
    // True once the picture is in the cache (decoded, or found unreadable); always true without
    // a renderer.
    static bool IsLoaded(const std::filesystem::path& file);

    static void Use(std::weak_ptr<PicturePreloader> preloader);
};

}  // namespace engine
