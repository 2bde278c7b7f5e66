#pragma once
// Where the level selection screen's parts are, as a player's taps and reads address them, and
// the screen loaded the way the menu set holds it: the level screen beside the about screen.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/PlayerPrefs.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "tests/screens_statistics/ScreensHarness.h"

namespace Kestrova::category_paths {

inline const std::string SCREEN = "CategoryScene/CategoryCanvas/";
inline const std::string TITLE = SCREEN + "TopBar/Row/Title";
inline const std::string BACK_BUTTON = SCREEN + "TopBar/Row/LeadingButton";
inline const std::string DIAMONDS = SCREEN + "TopBar/Row/Trailing/DiamondChip/Value";
inline const std::string SUMMARY = SCREEN + "Header/Summary/Text";
inline const std::string PAGE = SCREEN + "PageControl/Page";
inline const std::string PREVIOUS_PAGE = SCREEN + "PageControl/PreviousButton";
inline const std::string NEXT_PAGE = SCREEN + "PageControl/NextButton";

inline const std::string DIALOG = SCREEN + "UnlockLevelDialog";
inline const std::string CARD = DIALOG + "/Card/";
inline const std::string DIALOG_TITLE = CARD + "Title";
inline const std::string DIALOG_TEXT = CARD + "Text";
inline const std::string DIALOG_DIAMONDS = CARD + "Content/DiamondCounter/Value";
inline const std::string WATCH_ADS = CARD + "Content/WatchAds/WatchAdsButton";
inline const std::string WATCH_ADS_LABEL = WATCH_ADS + "/Label";
inline const std::string WATCH_ADS_REWARD = WATCH_ADS + "/Reward/Value";
inline const std::string YES_BUTTON = CARD + "YesButton";
inline const std::string NO_BUTTON = CARD + "NoButton";

// Row of level n (1 to 10) and its parts.
inline std::string Row(int level) {
    return SCREEN + "Levels/Row" + std::to_string(level) + "/";
}
inline std::string LevelButton(int level) {
    return Row(level) + "LevelButton";
}
inline std::string UnlockButton(int level) {
    return Row(level) + "UnlockButton";
}
inline std::string Price(int level) {
    return UnlockButton(level) + "/Price";
}

using Stored = std::map<std::string, std::int32_t>;

// The level screen shown first (or the about screen first, to come to it as from elsewhere),
// on a fresh store holding `stored`.
inline testing::ScreensSetup CategoryFirst(Stored stored = {}, std::string language = "en",
                                           int width = 540, int height = 960) {
    testing::ScreensSetup setup;
    setup.scenes = {std::string(KSVSceneLoadingHelper::CATEGORY_SCENE),
                    std::string(KSVSceneLoadingHelper::ABOUT_SCENE)};
    setup.language = std::move(language);
    setup.width = width;
    setup.height = height;
    setup.prepareStore = [stored = std::move(stored)] {
        for (const auto& [key, value] : stored) {
            engine::PlayerPrefs::SetInt(key, value);
        }
    };
    return setup;
}

inline testing::ScreensSetup AboutFirst(Stored stored = {}) {
    testing::ScreensSetup setup = CategoryFirst(std::move(stored));
    std::swap(setup.scenes.front(), setup.scenes.back());
    return setup;
}

}  // namespace Kestrova::category_paths
