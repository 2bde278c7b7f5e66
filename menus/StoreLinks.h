#pragma once
// Settings of the build, kept in one place: store pages, privacy pages, the support mail
// address, the page of the logo's source, the games service's leaderboard identifiers and
// the advert identifiers. Their values are CMake cache variables (cmake/BuildSettings.cmake),
// so a release sets its own without a change of code; `kestrova --version --verbose` lists them.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "menus/StoreLinksSettings.h"

namespace Kestrova {

// The maker's developer page in the Android app store (the main menu's store button).
inline constexpr std::string_view STORE_DEVELOPER_PAGE_URL = KESTROVA_STORE_DEVELOPER_PAGE_URL;

// This game's own page in the Android app store (the rating prompts' way to the store).
inline constexpr std::string_view GAME_STORE_PAGE_URL = KESTROVA_GAME_STORE_PAGE_URL;

// The store pages of the maker's games, in the order of the more-games list
// (KSVMoreGamesSceneController::MoreGames); the last is this game's own.
inline constexpr std::array<std::string_view, 12> MORE_GAMES_STORE_URLS{
    KESTROVA_MORE_GAMES_STORE_URLS,
    GAME_STORE_PAGE_URL,
};

// The privacy screen's pages: the maker's privacy policy, and the advertising network's pages
// on how it uses data, on data from partner sites and apps, and its advert settings (opt-out).
inline constexpr std::string_view MAKER_PRIVACY_POLICY_URL = KESTROVA_MAKER_PRIVACY_POLICY_URL;
inline constexpr std::string_view AD_NETWORK_PRIVACY_POLICY_URL =
    KESTROVA_AD_NETWORK_PRIVACY_POLICY_URL;
inline constexpr std::string_view AD_NETWORK_OVERVIEW_URL = KESTROVA_AD_NETWORK_OVERVIEW_URL;
inline constexpr std::string_view AD_NETWORK_OPT_OUT_URL = KESTROVA_AD_NETWORK_OPT_OUT_URL;

// Where players write to the maker (the about screen's mail button).
inline constexpr std::string_view SUPPORT_MAIL_ADDRESS = KESTROVA_SUPPORT_MAIL_ADDRESS;

// The page of the game logo's source (the about screen's logo button); empty leaves the
// button out.
inline constexpr std::string_view LOGO_SOURCE_PAGE_URL = KESTROVA_LOGO_SOURCE_PAGE_URL;
// Where the desktop's challenge links point; the web build makes them on its own page.
inline constexpr std::string_view CHALLENGE_PAGE_URL = KESTROVA_CHALLENGE_PAGE_URL;

// The games service's four leaderboards (GPGConstants); each is also the preference key of the
// last score its board accepted.
inline constexpr std::array<std::string_view, 4> LEADERBOARD_IDS{KESTROVA_LEADERBOARD_IDS};
inline constexpr std::string_view LEADERBOARD_ALL_POINTS_ID = LEADERBOARD_IDS[0];
inline constexpr std::string_view LEADERBOARD_CORRECT_ANSWERS_ID = LEADERBOARD_IDS[1];
inline constexpr std::string_view LEADERBOARD_CLEAR_VICTORIES_ID = LEADERBOARD_IDS[2];
inline constexpr std::string_view LEADERBOARD_HIGHSCORE_ID = LEADERBOARD_IDS[3];

// The advertising identifiers of one platform: the application's and one unit per kind of
// advert. The advertising manager takes the SDK's own test units in their place in test mode.
struct AdvertIdentifiers {
    std::string_view applicationId;
    std::string_view bannerUnitId;
    std::string_view interstitialUnitId;
    std::string_view rewardedUnitId;
    std::string_view rewardedInterstitialUnitId;
};

inline constexpr AdvertIdentifiers ANDROID_ADVERT_IDENTIFIERS{KESTROVA_ANDROID_ADVERT_IDS};
inline constexpr AdvertIdentifiers IOS_ADVERT_IDENTIFIERS{KESTROVA_IOS_ADVERT_IDS};

// One setting as the build was made with it: its CMake variable (a list's values one by one,
// "NAME[1]" ...) and its value.
struct BuildSetting {
    std::string name;
    std::string_view value;
};
// Every setting above, in this file's order.
std::vector<BuildSetting> BuildSettings();

}  // namespace Kestrova
