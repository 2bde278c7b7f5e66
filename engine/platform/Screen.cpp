#include "engine/platform/Screen.h"

#include <atomic>
#include <cstdint>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace engine {

namespace {

// Both sides in one atomic word, so a reader never sees a new width with an old height.
std::atomic<std::uint64_t> packedSize{(static_cast<std::uint64_t>(Screen::REFERENCE_WIDTH) << 32) |
                                      Screen::REFERENCE_HEIGHT};

}  // namespace

int Screen::width() {
    return static_cast<int>(packedSize.load() >> 32);
}

int Screen::height() {
    return static_cast<int>(packedSize.load() & 0xFFFFFFFFu);
}

void Screen::SetResolution(int widthPx, int heightPx) {
    if (widthPx < 1 || heightPx < 1) {
        Debug::LogWarning(Format("Screen: refused the resolution {0} x {1}", widthPx, heightPx));
        return;
    }
    packedSize = (static_cast<std::uint64_t>(widthPx) << 32) | static_cast<std::uint32_t>(heightPx);
}

}  // namespace engine
