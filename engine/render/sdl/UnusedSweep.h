#pragma once

#include <cstdint>

namespace engine::sdl {

// The frame count of a texture cache whose entries (with a lastFrame field) are stamped when
// drawn: every SWEEP_EVERY_FRAMES frames, entries not drawn for UNUSED_FRAMES_BEFORE_DROP
// frames are dropped, so what leaves the screen frees its texture without a scan every frame.
class UnusedSweep {
public:
    static constexpr std::uint64_t UNUSED_FRAMES_BEFORE_DROP = 120;
    static constexpr std::uint64_t SWEEP_EVERY_FRAMES = 60;

    std::uint64_t frame() const { return frameCount; }

    // Call once a frame, after drawing.
    template <class Map>
    void EndFrame(Map& cache) {
        ++frameCount;
        if (frameCount % SWEEP_EVERY_FRAMES != 0) {
            return;
        }
        std::erase_if(cache, [this](const auto& item) {
            return frameCount - item.second.lastFrame > UNUSED_FRAMES_BEFORE_DROP;
        });
    }

private:
    std::uint64_t frameCount = 0;
};

}  // namespace engine::sdl
