/*
 * Turns a scene or a list of files into a poll that moves decoded pictures into the renderer's
 * cache. Files already here go to the decoder at once, the others when a later poll finds them
 * arrived. Progress happens only while the poll is called, since that is where late files are
 * queued and results handed over.
 */
#include "engine/ui/PicturePreloader.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileArrival.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace engine {

PicturePreloader::PicturePreloader(Renderer& renderer) : renderer_(renderer) {}

std::vector<std::filesystem::path> PicturePreloader::PicturesToDecode(Scene& scene) const {
    std::vector<std::filesystem::path> files;
    std::set<std::string> seen;
    for (GameObject* root : scene.rootObjects()) {
        root->VisitTree([&](GameObject& object) {
            for (const Image* image : object.GetComponents<Image>()) {
                const Sprite& sprite = image->sprite();
                // Paths are compared in normalized form, so two spellings of one file are decoded
                // once, under the spelling met first.
                if (sprite.kind != Sprite::Kind::Picture || sprite.path.empty() ||
                    renderer_.HasPicture(sprite.path) ||
                    !seen.insert(sprite.path.lexically_normal().string()).second) {
                    continue;
                }
                files.push_back(sprite.path);
            }
        });
    }
    return files;
}

LoadPoll PicturePreloader::Begin(Scene& scene) {
    return Begin(PicturesToDecode(scene));
}

LoadPoll PicturePreloader::Begin(std::vector<std::filesystem::path> files) {
    std::erase_if(files, [this](const std::filesystem::path& file) {
        return file.empty() || renderer_.HasPicture(file);
    });
    if (files.empty()) {
        // With nothing to decode the returned poll is empty, so a caller must test it before
        // calling it.
        return {};
    }
    // Files still on their way (fetched on the web) wait, and are decoded once they are here or
    // known to be missing; the load is done when every file is handed over.
    std::vector<std::filesystem::path> coming;
    std::erase_if(files, [&coming](const std::filesystem::path& file) {
        if (!platform::FileComing(file)) {
            return false;
        }
        coming.push_back(file);
        return true;
    });
    std::vector<std::shared_ptr<detail::PictureDecoder::Batch>> batches;
    // Counted before the files are moved into the decoder; it is at least 1 here, which keeps the
    // division in the poll valid.
    const std::size_t total = files.size() + coming.size();
    if (!files.empty()) {
        batches.push_back(decoder_.Decode(std::move(files)));
    }
    // The poll holds only a weak reference, so it does not keep the preloader alive; the batches
    // and the count live in the poll itself.
    return [owner = weak_from_this(), batches = std::move(batches), coming = std::move(coming),
            total, handedOver = std::size_t{0}]() mutable {
        const std::shared_ptr<PicturePreloader> self = owner.lock();
        if (self == nullptr) {
            return 1.0f;
        }
        std::vector<std::filesystem::path> here;
        // Each call asks again about the files still awaited; those that came form a new batch.
        std::erase_if(coming, [&here](std::filesystem::path& file) {
            if (platform::FileComing(file)) {
                return false;
            }
            here.push_back(std::move(file));
            return true;
        });
        if (!here.empty()) {
            batches.push_back(self->decoder_.Decode(std::move(here)));
        }
        for (const auto& batch : batches) {
            for (detail::PictureDecoder::Result& result : batch->TakeFinished()) {
                // The cache is filled here, in the thread that calls the poll, and not by the
                // workers.
                self->renderer_.AddPicture(result.file, std::move(result.picture));
                ++handedOver;
            }
        }
        // With three files, one of them still coming, the share stops at 2/3 until that one is
        // decoded and handed over.
        return static_cast<float>(handedOver) / static_cast<float>(total);
    };
}

}  // namespace engine
