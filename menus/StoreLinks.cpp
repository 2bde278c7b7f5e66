/*
 * Lists the build's settings as pairs of variable name and value, with lists spread into numbered
 * entries. The order is fixed by the sequence of calls in BuildSettings.
 */
#include "menus/StoreLinks.h"

namespace Kestrova {

namespace {

template <std::size_t N>
void AddList(std::vector<BuildSetting>& settings, std::string_view name,
             const std::array<std::string_view, N>& values) {
    // Numbers start at 1 while the arrays start at 0: LEADERBOARD_IDS[0] is listed as
    // "KESTROVA_LEADERBOARD_IDS[1]".
    for (std::size_t i = 0; i < N; ++i) {
        settings.push_back({std::string(name) + "[" + std::to_string(i + 1) + "]", values[i]});
    }
}

// Keeps the order of the struct's fields, so the number in a listed name matches the value's place
// in the CMake list that fills the struct.
std::array<std::string_view, 5> AdvertList(const AdvertIdentifiers& ids) {
    return {ids.applicationId, ids.bannerUnitId, ids.interstitialUnitId, ids.rewardedUnitId,
            ids.rewardedInterstitialUnitId};
}

}  // namespace

std::vector<BuildSetting> BuildSettings() {
    std::vector<BuildSetting> settings{
        {"KESTROVA_STORE_DEVELOPER_PAGE_URL", STORE_DEVELOPER_PAGE_URL},
        {"KESTROVA_GAME_STORE_PAGE_URL", GAME_STORE_PAGE_URL},
    };
    // Eleven of the twelve pages are copied. The twelfth comes from KESTROVA_GAME_STORE_PAGE_URL,
    // which is listed above under its own name. The array may be local, as the entries take views
    // of the constants and not of the array.
    std::array<std::string_view, MORE_GAMES_STORE_URLS.size() - 1> otherGames{};
    for (std::size_t i = 0; i < otherGames.size(); ++i) {
        otherGames[i] = MORE_GAMES_STORE_URLS[i];  // the last is this game's own page
    }
    AddList(settings, "KESTROVA_MORE_GAMES_STORE_URLS", otherGames);
    settings.push_back({"KESTROVA_MAKER_PRIVACY_POLICY_URL", MAKER_PRIVACY_POLICY_URL});
    settings.push_back({"KESTROVA_AD_NETWORK_PRIVACY_POLICY_URL", AD_NETWORK_PRIVACY_POLICY_URL});
    settings.push_back({"KESTROVA_AD_NETWORK_OVERVIEW_URL", AD_NETWORK_OVERVIEW_URL});
    settings.push_back({"KESTROVA_AD_NETWORK_OPT_OUT_URL", AD_NETWORK_OPT_OUT_URL});
    settings.push_back({"KESTROVA_SUPPORT_MAIL_ADDRESS", SUPPORT_MAIL_ADDRESS});
    settings.push_back({"KESTROVA_LOGO_SOURCE_PAGE_URL", LOGO_SOURCE_PAGE_URL});
    settings.push_back({"KESTROVA_CHALLENGE_PAGE_URL", CHALLENGE_PAGE_URL});
    AddList(settings, "KESTROVA_LEADERBOARD_IDS", LEADERBOARD_IDS);
    AddList(settings, "KESTROVA_ANDROID_ADVERT_IDS", AdvertList(ANDROID_ADVERT_IDENTIFIERS));
    AddList(settings, "KESTROVA_IOS_ADVERT_IDS", AdvertList(IOS_ADVERT_IDENTIFIERS));
    return settings;
}

}  // namespace Kestrova
