#pragma once
// Which portraits the gallery keeps decoded: those of the page shown and of the next one, no
// more, so memory stays the same however many persons the gallery holds. Missing ones are
// decoded off the main thread (engine::Pictures), the page shown first; a portrait that drops
// out of the two pages is freed, also one that arrives after the player paged on. Main thread.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

namespace Kestrova {

class GalleryPagePictures {
public:
    GalleryPagePictures() = default;
    GalleryPagePictures(const GalleryPagePictures&) = delete;
    GalleryPagePictures& operator=(const GalleryPagePictures&) = delete;
    ~GalleryPagePictures();

    // From now on exactly these files are kept: shown first, then next.
    void Keep(const std::vector<std::filesystem::path>& shown,
              const std::vector<std::filesystem::path>& next);
    // Hands over what the workers finished and frees what is no longer kept. Once a frame.
    void Poll();
    // Frees every picture this loaded (the gallery is left).
    void ReleaseAll();

    bool IsLoading() const { return !pending_.empty(); }
    static bool IsReady(const std::filesystem::path& file);

private:
    static std::string KeyOf(const std::filesystem::path& file);

    std::set<std::string> kept_;
    std::set<std::string> owned_;  // asked for by this and perhaps in the cache
    std::vector<engine::LoadPoll> pending_;
};

}  // namespace Kestrova
