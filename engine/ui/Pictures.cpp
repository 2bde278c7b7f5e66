/*
 * Forwards picture requests to the installed preloader and its renderer, with fallback answers
 * when there is none. Each call locks the weak reference anew, so a preloader that has gone counts
 * as not installed.
 */
#include "engine/ui/Pictures.h"

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/ui/PicturePreloader.h"

namespace engine {

namespace {

std::weak_ptr<PicturePreloader>& Installed() {
    static std::weak_ptr<PicturePreloader> preloader;
    return preloader;
}

}  // namespace

LoadPoll Pictures::Load(std::vector<std::filesystem::path> files) {
    const std::shared_ptr<PicturePreloader> preloader = Installed().lock();
    LoadPoll poll = preloader != nullptr ? preloader->Begin(std::move(files)) : LoadPoll{};
    // Covers both a missing preloader and an empty poll from Begin, so callers can always call the
    // result.
    return poll ? poll : LoadPoll([] { return 1.f; });
}

void Pictures::Unload(const std::filesystem::path& file) {
    if (const std::shared_ptr<PicturePreloader> preloader = Installed().lock()) {
        preloader->renderer().UnloadPicture(file);
    }
}

bool Pictures::IsLoaded(const std::filesystem::path& file) {
    const std::shared_ptr<PicturePreloader> preloader = Installed().lock();
    return preloader == nullptr || preloader->renderer().HasPicture(file);
}

// Affects later calls; polls already given out stay with their own preloader.
void Pictures::Use(std::weak_ptr<PicturePreloader> preloader) {
    Installed() = std::move(preloader);
}

}  // namespace engine
