#pragma once
// Which pictures a screen keeps decoded: those it shows and those it shows next, no more, so
// memory stays the same however many pictures it goes through (a gallery's pages, a game's
// questions). Missing ones are decoded off the main thread (Pictures), the shown first; a
// picture that drops out of both is freed, also one that arrives after the screen moved on.
// Main thread.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {

class KeptPictures {
public:
    KeptPictures() = default;
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;
    ~KeptPictures();

    // From now on exactly these files are kept: shown first, then next.
    void Keep(const std::vector<std::filesystem::path>& shown,
              const std::vector<std::filesystem::path>& next);
    // Hands over what the workers finished and frees what is no longer kept. Once a frame.
    void Poll();
    // Frees every picture this loaded (the screen is left).
    void ReleaseAll();

    bool IsLoading() const { return !pending_.empty(); }
    static bool IsReady(const std::filesystem::path& file);

private:
    struct Pending {
        LoadPoll poll;
        std::vector<std::string> files;  // asked for decoding, not asked again while under way
    };

    static std::string KeyOf(const std::filesystem::path& file);
    bool InFlight(const std::string& key) const;

    std::set<std::string> kept_;
    std::set<std::string> owned_;  // asked for by this and perhaps in the cache
    std::vector<Pending> pending_;
};

}  // namespace engine
