/*
 * Keeps a wanted set and an owned set of picture keys and works on the difference: wanted pictures
 * that are absent are loaded as one batch, and owned ones no longer wanted are unloaded. Poll
 * drives both the hand-over and the freeing.
 */
#include "engine/ui/KeptPictures.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Pictures.h"

namespace engine {

KeptPictures::~KeptPictures() {
    ReleaseAll();
}

// Normalizing makes two spellings such as a/./b.png and a/b.png one key.
std::string KeptPictures::KeyOf(const std::filesystem::path& file) {
    return file.lexically_normal().string();
}

bool KeptPictures::IsReady(const std::filesystem::path& file) {
    return Pictures::IsLoaded(file);
}

void KeptPictures::Keep(const std::vector<std::filesystem::path>& shown,
                        const std::vector<std::filesystem::path>& next) {
    kept_.clear();
    Pending batch;
    std::vector<std::filesystem::path> missing;
    for (const auto* files : {&shown, &next}) {
        for (const std::filesystem::path& file : *files) {
            std::string key = KeyOf(file);
            // A file in both lists is taken once, at its place among the shown ones.
            if (file.empty() || !kept_.insert(key).second) {
                continue;
            }
            // A picture that was loaded already is owned as well, so it is unloaded once it drops
            // out of both lists.
            owned_.insert(key);
            if (!Pictures::IsLoaded(file) && !InFlight(key)) {
                missing.push_back(file);
                batch.files.push_back(std::move(key));
            }
        }
    }
    if (!missing.empty()) {
        batch.poll = Pictures::Load(std::move(missing));
        pending_.push_back(std::move(batch));
    }
    Poll();
}

void KeptPictures::Poll() {
    // Calling a batch's poll is what hands its pictures over, so this runs before the sweep below,
    // which can then free unwanted arrivals in the same call.
    std::erase_if(pending_, [](Pending& batch) { return !batch.poll || batch.poll() >= 1.f; });
    for (auto it = owned_.begin(); it != owned_.end();) {
        if (kept_.contains(*it)) {
            ++it;
            continue;
        }
        // One still on its way stays owned, to be freed when it arrives.
        if (!Pictures::IsLoaded(*it)) {
            ++it;
            continue;
        }
        Pictures::Unload(*it);
        it = owned_.erase(it);
    }
}

bool KeptPictures::InFlight(const std::string& key) const {
    return std::any_of(pending_.begin(), pending_.end(), [&key](const Pending& batch) {
        return std::find(batch.files.begin(), batch.files.end(), key) != batch.files.end();
    });
}

void KeptPictures::ReleaseAll() {
    // With nothing kept, the sweep in Poll unloads each owned picture that is loaded.
    kept_.clear();
    Poll();
}

}  // namespace engine
