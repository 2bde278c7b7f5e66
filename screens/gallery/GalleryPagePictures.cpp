/*
 * Keeps three records: kept_ has the keys wanted now, owned_ those claimed by Keep and not yet
 * freed, pending_ the loads still running. Keep replaces kept_ and starts one load for whatever is
 * missing; Poll drops finished loads and unloads owned pictures that are no longer kept. Keep and
 * ReleaseAll both end in Poll, so pictures already loaded are freed at once.
 */
#include "screens/gallery/GalleryPagePictures.h"

#include "engine/ui/Pictures.h"

namespace Kestrova {

GalleryPagePictures::~GalleryPagePictures() {
    ReleaseAll();
}

std::string GalleryPagePictures::KeyOf(const std::filesystem::path& file) {
    return file.lexically_normal().string();
}

bool GalleryPagePictures::IsReady(const std::filesystem::path& file) {
    return engine::Pictures::IsLoaded(file);
}

void GalleryPagePictures::Keep(const std::vector<std::filesystem::path>& shown,
                               const std::vector<std::filesystem::path>& next) {
    kept_.clear();
    std::vector<std::filesystem::path> missing;
    for (const auto* files : {&shown, &next}) {
        for (const std::filesystem::path& file : *files) {
            // A file named in both lists is taken once, at its place among the shown ones.
            if (file.empty() || !kept_.insert(KeyOf(file)).second) {
                continue;
            }
            owned_.insert(KeyOf(file));
            if (!engine::Pictures::IsLoaded(file)) {
                missing.push_back(file);
            }
        }
    }
    if (!missing.empty()) {
        pending_.push_back(engine::Pictures::Load(std::move(missing)));
    }
    Poll();
}

void GalleryPagePictures::Poll() {
    // Runs before the loop, so a picture that has just arrived unwanted is freed in the same call.
    std::erase_if(pending_, [](engine::LoadPoll& poll) { return !poll || poll() >= 1.f; });
    for (auto it = owned_.begin(); it != owned_.end();) {
        if (kept_.contains(*it)) {
            ++it;
            continue;
        }
        // One still on its way stays owned, to be freed when it arrives.
        if (!engine::Pictures::IsLoaded(*it)) {
            ++it;
            continue;
        }
        engine::Pictures::Unload(*it);
        it = owned_.erase(it);
    }
}

void GalleryPagePictures::ReleaseAll() {
    kept_.clear();
    Poll();
}

}  // namespace Kestrova
