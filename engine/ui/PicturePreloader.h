#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/detail/PictureDecoder.h"

namespace engine {

class Renderer;
class Scene;

// The load step that decodes a loading scene's pictures before it shows: it gathers the
// picture files of the scene's Image components (inactive ones too) that the renderer has
// not decoded yet, decodes them on worker threads, and hands each one to the renderer's
// picture cache on the main thread as it is done. The scene waits until all are handed over.
// Main thread, apart from the decoding.
class PicturePreloader : public std::enable_shared_from_this<PicturePreloader> {
public:
    explicit PicturePreloader(Renderer& renderer);

    // The files of the scene's pictures still to decode, each once, in tree order.
    std::vector<std::filesystem::path> PicturesToDecode(Scene& scene) const;
    // Starts decoding them; the poll hands over what is done and says how far it is. Once
    // this preloader is gone the poll reports done, and what was left loads when drawn.
    LoadPoll Begin(Scene& scene);
    // The same for a list of files (those decoded already are skipped), in the order given.
    // Files on their way (platform/FileArrival.h) are asked for and decoded once they come.
    LoadPoll Begin(std::vector<std::filesystem::path> files);

    Renderer& renderer() const { return renderer_; }

private:
    Renderer& renderer_;
    detail::PictureDecoder decoder_;
};

}  // namespace engine
