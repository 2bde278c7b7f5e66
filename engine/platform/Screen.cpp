/*
 * Shares the surface size and a pending resize request between threads without a lock. Each size
 * travels as one 64-bit atomic, with the width in the high 32 bits and the height in the low 32.
 * Taking a request does not change the current size; that changes only through SetResolution().
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace engine {

namespace {

// Both sides in one atomic word, so a reader never sees a new width with an old height.
std::atomic<std::uint64_t> packedSize{(static_cast<std::uint64_t>(Screen::REFERENCE_WIDTH) << 32) |
                                      Screen::REFERENCE_HEIGHT};
// 0: no request; else the asked size packed as above.
std::atomic<std::uint64_t> requestedSize{0};

// Callers check that both sides are at least 1, so a packed size is never 0 and requestedSize can
// use 0 for "no request".
std::uint64_t Pack(int widthPx, int heightPx) {
    return (static_cast<std::uint64_t>(widthPx) << 32) | static_cast<std::uint32_t>(heightPx);
}

}  // namespace

int Screen::width() {
    return static_cast<int>(packedSize.load() >> 32);
}

int Screen::height() {
    return static_cast<int>(packedSize.load() & 0xFFFFFFFFu);
}

float Screen::CanvasHeightFor(int widthPx, int heightPx) {
    constexpr auto referenceHeight = static_cast<float>(REFERENCE_HEIGHT);
    if (widthPx < 1 || heightPx < 1) {
        return referenceHeight;
    }
    // 1080 x 2400 gives 2400 and 1440 x 2560 gives 1920, while 1920 x 1080 gives 607.5, which the
    // max() below raises to 1920.
    const float height = static_cast<float>(REFERENCE_WIDTH) * static_cast<float>(heightPx) /
                         static_cast<float>(widthPx);
    return std::max(referenceHeight, height);
}

float Screen::canvasHeight() {
    // One load supplies both sides; separate calls to width() and height() could fall on either
    // side of a SetResolution().
    const std::uint64_t packed = packedSize.load();
    return CanvasHeightFor(static_cast<int>(packed >> 32), static_cast<int>(packed & 0xFFFFFFFFu));
}

void Screen::SetResolution(int widthPx, int heightPx) {
    if (widthPx < 1 || heightPx < 1) {
        Debug::LogWarning(Format("Screen: refused the resolution {0} x {1}", widthPx, heightPx));
        return;
    }
    packedSize = Pack(widthPx, heightPx);
}

void Screen::RequestResolution(int widthPx, int heightPx) {
    if (widthPx < 1 || heightPx < 1) {
        Debug::LogWarning(
            Format("Screen: refused the requested resolution {0} x {1}", widthPx, heightPx));
        return;
    }
    requestedSize = Pack(widthPx, heightPx);
}

std::optional<ScreenSize> Screen::TakeResolutionRequest() {
    // Reads and clears in one step, so two callers cannot take the same request and one stored
    // meanwhile is not wiped.
    const std::uint64_t packed = requestedSize.exchange(0);
    if (packed == 0) {
        return std::nullopt;
    }
    return ScreenSize{static_cast<int>(packed >> 32), static_cast<int>(packed & 0xFFFFFFFFu)};
}

}  // namespace engine
