#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine::sdl {

// The frame count and byte total of a texture cache whose entries (with lastFrame and bytes
// fields) are stamped when drawn. Every SWEEP_EVERY_FRAMES frames, entries not drawn for
// UNUSED_FRAMES_BEFORE_DROP frames are dropped, so what leaves the screen frees its texture
// without a scan every frame. The cache also has a budget in bytes: before a new entry goes in,
// entries not drawn in this frame make room for it, least recently drawn first, so a change of
// screen does not hold two screens' textures. What the frame draws is always kept, over budget
// or not: dropping it would only make it again on the next frame.
class UnusedSweep {
public:
    static constexpr std::uint64_t UNUSED_FRAMES_BEFORE_DROP = 120;
    static constexpr std::uint64_t SWEEP_EVERY_FRAMES = 60;

    std::uint64_t frame() const { return frameCount; }
    std::size_t bytes() const { return total; }
    void SetBudget(std::size_t budgetBytes) { budget = budgetBytes; }

    void Added(std::size_t entryBytes) { total += entryBytes; }
    void Removed(std::size_t entryBytes) { total -= std::min(total, entryBytes); }

    // Call before adding an entry of `entryBytes` bytes (and Added after).
    template <class Map>
    void MakeRoom(Map& cache, std::size_t entryBytes) {
        if (total + entryBytes <= budget) {
            return;
        }
        std::vector<typename Map::iterator> idle;
        for (auto it = cache.begin(); it != cache.end(); ++it) {
            if (it->second.lastFrame != frameCount) {
                idle.push_back(it);
            }
        }
        std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) {
            return a->second.lastFrame < b->second.lastFrame;
        });
        for (const auto& it : idle) {
            if (total + entryBytes <= budget) {
                break;
            }
            Removed(it->second.bytes);
            cache.erase(it);
        }
    }

    // Call once a frame, after drawing.
    template <class Map>
    void EndFrame(Map& cache) {
        ++frameCount;
        if (frameCount % SWEEP_EVERY_FRAMES != 0) {
            return;
        }
        std::erase_if(cache, [this](const auto& item) {
            if (frameCount - item.second.lastFrame <= UNUSED_FRAMES_BEFORE_DROP) {
                return false;
            }
            Removed(item.second.bytes);
            return true;
        });
    }

private:
    std::uint64_t frameCount = 0;
    std::size_t total = 0;
    std::size_t budget = std::numeric_limits<std::size_t>::max();
};

}  // namespace engine::sdl
