// The store run as a developer starts it, on a fresh data folder: each screen is reached the
// player's way and must show what a player sees in the language pictured, or the run fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../game/GameAssets.h"
#include "app/CommandLine.h"
#include "app/StoreScreenshots.h"
#include "engine/platform/Application.h"
#include "tests/support/TempFolder.h"

namespace Kestrova {
namespace {

TEST(StoreRun, EveryScreenShowsItsContentInTheLanguagePictured) {
    const testing::GameAssets files(testing::QuizDatabase::Fixture);
    engine::Application::SetAssetsFolder(files.assets());
    test_support::TempFolder out;
    App::Options options;
    options.screenshotsDir = (out.path() / "pictures").string();
    options.dataDir = files.data().string();
    // The screens whose content comes only the main menu's way in, and the one a fresh data
    // folder covers with the consent dialog; a language with its own script.
    options.screenshotScreens = {"MainMenuScene", "GalleryScene", "MoreGamesScene",
                                 "PrivacyPolicyScene"};
    options.screenshotLanguages = {"POLISH", "JAPANESE"};
    options.screenshotSizes = {{540, 960}};

    EXPECT_EQ(App::RunStoreScreenshots(options), 0);
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out.path())) {
        if (entry.path().extension() == ".png") {
            pictures.push_back(entry.path().filename().string());
        }
    }
    EXPECT_EQ(pictures.size(), 8u);
    engine::Application::SetAssetsFolder({});
}

}  // namespace
}  // namespace Kestrova
