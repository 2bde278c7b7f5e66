/*
 * Checks that the shared screen size starts at 1080 x 1920, takes a valid SetResolution and keeps
 * its old value, with one warning per call, when a side is zero or negative.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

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
    // The size is static, so it is put back for tests that run later in the same process.
    Screen::SetResolution(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
}

}  // namespace
}  // namespace engine
