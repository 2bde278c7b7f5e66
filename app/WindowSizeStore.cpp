/*
 * Keeps the window size as two integer preferences and puts it through the same range test on both
 * paths, so a size that Store() would refuse is not handed out by Load() either. Store() leaves
 * the earlier pair as it was when the new size fails the test.
 */
#include "app/WindowSizeStore.h"

#include "app/CommandLine.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"

namespace Kestrova::App {

namespace {

bool InRange(WindowSizeStore::Size size) {
    return size.width >= MIN_SIDE_PX && size.width <= MAX_SIDE_PX && size.height >= MIN_SIDE_PX &&
           size.height <= MAX_SIDE_PX;
}

}  // namespace

std::optional<WindowSizeStore::Size> WindowSizeStore::Load() {
    // One key alone counts as nothing stored, so a width is not combined with a missing height.
    if (!engine::PlayerPrefs::HasKey(WIDTH_KEY) || !engine::PlayerPrefs::HasKey(HEIGHT_KEY)) {
        return std::nullopt;
    }
    const Size size{engine::PlayerPrefs::GetInt(WIDTH_KEY),
                    engine::PlayerPrefs::GetInt(HEIGHT_KEY)};
    if (!InRange(size)) {
        engine::Debug::LogWarning(engine::Format(
            "WindowSizeStore: stored window size {0}x{1} is out of range, using the default",
            size.width, size.height));
        return std::nullopt;
    }
    return size;
}

void WindowSizeStore::Store(Size size) {
    if (!InRange(size)) {
        return;
    }
    engine::PlayerPrefs::SetInt(WIDTH_KEY, size.width);
    engine::PlayerPrefs::SetInt(HEIGHT_KEY, size.height);
    engine::PlayerPrefs::Save();
}

}  // namespace Kestrova::App
