// Pictures of the start-up splash and the main menu in five languages at two sizes (under the
// build folder's artefacts/menus), with every label fitting its box and none overlapping.
#include <gtest/gtest.h>

#include <string>

#include "../screens_statistics/ScreensHarness.h"
#include "MenuPlayer.h"
#include "tests/support/ScreenShotCase.h"

namespace Kestrova {
namespace {

using testing::MenuPlayer;
using Shot = test_support::ShotCase;

// Starts the program once per language and size, takes a picture of the splash about halfway and
// another of the settled menu, then checks the menu's labels. The constructor must not wait for
// the menu, or the splash would be gone before its picture. ShotName names both the pictures and
// the test cases, so a failing case leads to its files.
class MainMenuShots : public ::testing::TestWithParam<Shot> {};

TEST_P(MainMenuShots, SplashAndMenuFitInEveryLanguage) {
    const Shot& shot = GetParam();
    MenuPlayer::Setup setup;
    setup.width = shot.width;
    setup.height = shot.height;
    setup.language = shot.language;
    setup.waitForMenu = false;
    MenuPlayer player(setup);
    ASSERT_TRUE(player.started);
    const std::string name = testing::ShotName(shot.language, shot.width, shot.height);
    ASSERT_TRUE(player.StepUntil([&] {
        // The shown value can skip 50, so the menu becoming active also ends the wait.
        return player.Text(testing::SPLASH_TEXT).find("50%") != std::string::npos ||
               MenuPlayer::ActiveScene() == KSVSceneLoadingHelper::MAIN_MENU_SCENE;
    }));
    EXPECT_TRUE(player.driver->Capture("artefacts/menus/splash_" + name + ".png"));

    ASSERT_TRUE(player.StepUntilShown(KSVSceneLoadingHelper::MAIN_MENU_SCENE));
    // Half a second is 15 frames at the player's 30 steps a second.
    player.driver->RunFor(0.5);
    EXPECT_TRUE(player.driver->Capture("artefacts/menus/main_menu_" + name + ".png"));
    engine::GameObject* menu = player.driver->Find("MainMenuScene");
    ASSERT_NE(menu, nullptr);
    testing::ExpectLabelsFitApart(*menu);
    EXPECT_NE(player.Text("MainMenuScene/MainMenuCanvas/PlayButton/Label"), "");
}

// Five languages at two 9:16 sizes make ten cases; 412x915 adds a taller screen, about 2.2 times
// as high as wide against 1.8.
INSTANTIATE_TEST_SUITE_P(
    Languages, MainMenuShots,
    ::testing::Values(Shot{"en", 540, 960}, Shot{"en", 1080, 1920}, Shot{"pl", 540, 960},
                      Shot{"pl", 1080, 1920}, Shot{"ru", 540, 960}, Shot{"ru", 1080, 1920},
                      Shot{"ja", 540, 960}, Shot{"ja", 1080, 1920}, Shot{"zh-rCN", 540, 960},
                      Shot{"zh-rCN", 1080, 1920}, Shot{"en", 412, 915}, Shot{"ja", 412, 915}),
    [](const auto& info) {
        // GoogleTest takes no hyphen in a case name, so ShotName has to yield one without it even
        // for zh-rCN.
        return testing::ShotName(info.param.language, info.param.width, info.param.height);
    });

}  // namespace
}  // namespace Kestrova
