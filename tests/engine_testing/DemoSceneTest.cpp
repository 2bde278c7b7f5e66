/*
 * Runs the demo scene once per language and picture size and saves a PNG of each. A ShotCase
 * carries the settings through the whole run: it sets the engine options, selects the expected
 * texts, decides whether the panel is opened or the list scrolled, and gives both the test and the
 * picture their name. The scene has to be registered before it can be loaded by name, and the
 * picture is taken last, after the checks on what shows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/testing/DemoLanguages.h"
#include "engine/testing/DemoScene.h"
#include "engine/testing/HeadlessDriver.h"

namespace {

using engine::testing::HeadlessDriver;

// What the picture shows besides the scene as it starts.
enum class Shows { Start, OpenPanel, ListEnd };

// One picture to take. A case that leaves out the last value shows the scene as it starts.
struct ShotCase {
    const char* language;
    int width;
    int height;
    Shows shows = Shows::Start;
};

std::string NameOf(const ShotCase& c) {
    // Indexed by the value of Shows, so the order has to follow the enum and a new enumerator
    // needs its suffix here. French at 540 by 960 with the panel open gives
    // "demo_fr_540x960_panel".
    const char* suffix[] = {"", "_panel", "_list_end"};
    return "demo_" + std::string(c.language) + "_" + std::to_string(c.width) + "x" +
           std::to_string(c.height) + suffix[static_cast<int>(c.shows)];
}

// GoogleTest finds this overload through the argument's type and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << NameOf(c);
}

class DemoSceneShots : public testing::TestWithParam<ShotCase> {};

// The screenshots are artefacts of the build, looked at by people; the test checks that the
// scene comes up in the language asked for and that the picture is written.
TEST_P(DemoSceneShots, StartsInTheDeviceLanguageAndSavesAPicture) {
    const ShotCase& c = GetParam();
    engine::testing::EngineOptions options;
    options.width = c.width;
    options.height = c.height;
    options.language = c.language;
    auto driver = HeadlessDriver::Start(options);
    ASSERT_NE(driver, nullptr);
    engine::testing::RegisterDemoScene();
    ASSERT_TRUE(driver->LoadScene(engine::testing::DEMO_SCENE_NAME));

    // The expected words come from the demo's own language table, so rewording a translation needs
    // no change here.
    const auto& expected = engine::testing::DemoLanguageForCode(c.language);
    EXPECT_EQ(driver->GetText("DemoCanvas/Subtitle"), std::string(expected.nativeName));
    EXPECT_EQ(driver->GetText("DemoCanvas/TapButton"), std::string(expected.tap));

    if (c.shows == Shows::OpenPanel) {
        ASSERT_TRUE(driver->Tap("DemoCanvas/OpenPanelButton"));
        EXPECT_TRUE(driver->IsVisible("DemoCanvas/Panel"));
    } else if (c.shows == Shows::ListEnd) {
        driver->Scroll(*driver->CenterOf("DemoCanvas/List"), -40.f);
        EXPECT_TRUE(driver->IsVisible("DemoCanvas/List/Viewport/Content/Row_zh-rCN"));
    }
    const std::filesystem::path file = std::filesystem::path("artefacts") / (NameOf(c) + ".png");
    // A picture left by an earlier run would otherwise satisfy the size check below. The path is
    // relative to the working directory.
    std::filesystem::remove(file);
    ASSERT_TRUE(driver->Capture(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// The names have to be unique within the suite: English at 540 by 960 appears twice and is told
// apart only by the "_list_end" suffix.
INSTANTIATE_TEST_SUITE_P(Languages, DemoSceneShots,
                         testing::Values(ShotCase{"en", 540, 960}, ShotCase{"pl", 540, 960},
                                         ShotCase{"ru", 540, 960}, ShotCase{"jp", 540, 960},
                                         ShotCase{"ko", 1080, 1920}, ShotCase{"zh-rCN", 1080, 1920},
                                         ShotCase{"tr", 720, 1280}, ShotCase{"de", 1080, 2400},
                                         ShotCase{"fr", 540, 960, Shows::OpenPanel},
                                         ShotCase{"en", 540, 960, Shows::ListEnd}),
                         [](const auto& info) {
                             std::string name = NameOf(info.param);
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "demo_zh-rCN_1080x1920" becomes "demo_zhrCN_1080x1920". The
                             // picture's file name keeps the hyphen.
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
