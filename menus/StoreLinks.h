#pragma once
// Settings of the build, kept in one place: store pages, privacy pages, the support mail
// address, the page of the logo's source, the games service's leaderboard identifiers and
// the advert identifiers.

#include <array>
#include <string_view>

namespace Kestrova {

// The maker's developer page in the Android app store (the main menu's store button).
inline constexpr std::string_view STORE_DEVELOPER_PAGE_URL =
    "https://play.google.com/store/apps/dev?id=bramwit.games";

// This game's own page in the Android app store (the rating prompts' way to the store).
inline constexpr std::string_view GAME_STORE_PAGE_URL =
    "https://play.google.com/store/apps/details?id=games.bramwit.kestrova";

// The store pages of the maker's games, in the order of the more-games list
// (KSVMoreGamesSceneController::MoreGames); the last is this game's own.
inline constexpr std::array<std::string_view, 12> MORE_GAMES_STORE_URLS{
    "https://play.google.com/store/apps/details?id=games.bramwit.millboard",
    "https://play.google.com/store/apps/details?id=games.bramwit.chessclock",
    "https://play.google.com/store/apps/details?id=games.bramwit.checkers",
    "https://play.google.com/store/apps/details?id=games.bramwit.wordquiz",
    "https://play.google.com/store/apps/details?id=games.bramwit.flagsquiz",
    "https://play.google.com/store/apps/details?id=games.bramwit.capitalsquiz",
    "https://play.google.com/store/apps/details?id=games.bramwit.sudoku",
    "https://play.google.com/store/apps/details?id=games.bramwit.solitaire",
    "https://play.google.com/store/apps/details?id=games.bramwit.memorypairs",
    "https://play.google.com/store/apps/details?id=games.bramwit.reversi",
    "https://play.google.com/store/apps/details?id=games.bramwit.wordsearch",
    GAME_STORE_PAGE_URL,
};

// The privacy screen's pages: the maker's privacy policy, and the advertising network's pages
// on how it uses data, on data from partner sites and apps, and its advert settings (opt-out).
inline constexpr std::string_view MAKER_PRIVACY_POLICY_URL = "https://bramwit.example/privacy";
inline constexpr std::string_view AD_NETWORK_PRIVACY_POLICY_URL =
    "https://policies.google.com/technologies/ads";
inline constexpr std::string_view AD_NETWORK_OVERVIEW_URL =
    "https://policies.google.com/technologies/partner-sites";
inline constexpr std::string_view AD_NETWORK_OPT_OUT_URL = "https://adssettings.google.com";

// Where players write to the maker (the about screen's mail button).
inline constexpr std::string_view SUPPORT_MAIL_ADDRESS = "support@bramwit.example";

// The page of the game logo's source (the about screen's logo button); empty leaves the
// button out.
inline constexpr std::string_view LOGO_SOURCE_PAGE_URL = "https://bramwit.example/kestrova/logo";

// The games service's four leaderboards (GPGConstants); each is also the preference key of the
// last score its board accepted.
inline constexpr std::string_view LEADERBOARD_ALL_POINTS_ID = "kestrova.board.all_points";
inline constexpr std::string_view LEADERBOARD_CORRECT_ANSWERS_ID = "kestrova.board.correct_answers";
inline constexpr std::string_view LEADERBOARD_CLEAR_VICTORIES_ID = "kestrova.board.clear_victories";
inline constexpr std::string_view LEADERBOARD_HIGHSCORE_ID = "kestrova.board.highscore";

// The advertising identifiers of one platform: the application's and one unit per kind of
// advert. The advertising manager takes the SDK's own test units in their place in test mode.
struct AdvertIdentifiers {
    std::string_view applicationId;
    std::string_view bannerUnitId;
    std::string_view interstitialUnitId;
    std::string_view rewardedUnitId;
    std::string_view rewardedInterstitialUnitId;
};

inline constexpr AdvertIdentifiers ANDROID_ADVERT_IDENTIFIERS{
    "bramwit-kestrova-android~app", "bramwit-kestrova-android/banner",
    "bramwit-kestrova-android/interstitial", "bramwit-kestrova-android/rewarded",
    "bramwit-kestrova-android/rewarded-interstitial"};
inline constexpr AdvertIdentifiers IOS_ADVERT_IDENTIFIERS{
    "bramwit-kestrova-ios~app", "bramwit-kestrova-ios/banner", "bramwit-kestrova-ios/interstitial",
    "bramwit-kestrova-ios/rewarded", "bramwit-kestrova-ios/rewarded-interstitial"};

}  // namespace Kestrova
