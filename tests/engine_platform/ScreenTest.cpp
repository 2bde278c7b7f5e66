/*
 * Checks the screen size, which is static state, and the canvas height derived from it. A positive
 * size replaces the stored one; a size with a zero or negative side is refused with a warning and
 * changes nothing. Since the state outlives a test, both tests end by setting the reference size
 * again.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/ScopedLogCapture.h"

namespace engine {
namespace {

TEST(ScreenTest, StartsAtTheReferenceSizeAndTakesTheRendererSize) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Screen::SetResolution(540, 960);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);

    ScopedLogCapture log;
    Screen::SetResolution(0, 100);
    Screen::SetResolution(100, -1);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_EQ(log.Count(LogLevel::Warning, "refused the resolution"), 2);
    Screen::SetResolution(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
}

// Taller than 9:16 the canvas keeps its width and takes the surface's aspect; 9:16 and wider
// keep the reference height (letterboxed at the sides).
TEST(ScreenTest, TheCanvasGrowsTallerOnlyForSurfacesTallerThanTheReference) {
    struct Case {
        int width, height;
        float canvasHeight;
    };
    // For 412x915 the height is 1080 * 915 / 412, about 2398.5. 1536x2048 is 3:4, wider than 9:16,
    // so it stays at 1920. A width of 0 also gives 1920 instead of a division by zero.
    for (const Case c : {Case{1080, 1920, 1920.f}, Case{540, 960, 1920.f}, Case{1080, 2400, 2400.f},
                         Case{412, 915, 1080.f * 915.f / 412.f}, Case{1536, 2048, 1920.f},
                         Case{1920, 1080, 1920.f}, Case{0, 900, 1920.f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(Screen::CanvasHeightFor(c.width, c.height), c.canvasHeight);
    }
    Screen::SetResolution(1080, 2340);
    EXPECT_FLOAT_EQ(Screen::canvasHeight(), 2340.f);
    Screen::SetResolution(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
    EXPECT_FLOAT_EQ(Screen::canvasHeight(), 1920.f);
}

}  // namespace
}  // namespace engine
