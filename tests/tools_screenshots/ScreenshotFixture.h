#pragma once
// The screenshot tool on a small headless scene: a coloured canvas and an object "Receiver"
// that records the language and resolution messages it gets. Pictures go to a scratch folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ScopedLogCapture.h"
#include "engine/testing/HeadlessDriver.h"
#include "tests/support/TempFolder.h"
#include "tools/screenshots/ScreenshotScript.h"

namespace screenshot_test {

inline constexpr const char* SCENE = "ShotScene";

struct PictureFile {
    std::filesystem::path file;
    bool written = false;
};

// The width and height a PNG file's header gives; 0 x 0 when it is no PNG.
struct PngSize {
    int width = 0;
    int height = 0;
};
PngSize ReadPngSize(const std::filesystem::path& file);

class ScreenshotFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A tool on a new root object, configured by `configure` before it starts; its pictures
    // are recorded in `pictures`.
    ScreenshotScript& AddTool(const std::function<void(ScreenshotScript&)>& configure);
    // Runs frames until the tool is idle (not busy, not cycling) or `seconds` have passed.
    bool RunUntilIdle(ScreenshotScript& tool, double seconds = 30.0);

    // What the receiver got, in order.
    static std::vector<std::string>& languageMessages();
    static std::vector<std::string>& resolutionMessages();

    engine::ScopedLogCapture log;
    test_support::TempFolder folder;
    std::unique_ptr<engine::testing::HeadlessDriver> driver;
    std::vector<PictureFile> pictures;
};

}  // namespace screenshot_test
