#pragma once
// The plain records of our advertising SDK stand-in: what a load failed with, what a watched
// advert rewards, the four kinds of advert, and a house advert (one of the maker's games) that
// the stand-in shows as its creative.

#include <string>

namespace engine::ads {

enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial };
const char* ToString(AdKind kind);

struct AdError {
    std::string message;
};

struct AdReward {
    double amount = 0.0;
    std::string type;
};

struct HouseAdvert {
    std::string title;         // shown as it is given (already in the player's language)
    std::string logoResource;  // a picture for Resources; empty: no logo
    std::string url;           // opened when the banner is pressed
};

// The SDK's published test unit identifiers, one per kind: requests for them always fill.
inline constexpr const char* TEST_BANNER_UNIT_ID = "house-test/banner";
inline constexpr const char* TEST_INTERSTITIAL_UNIT_ID = "house-test/interstitial";
inline constexpr const char* TEST_REWARDED_UNIT_ID = "house-test/rewarded";
inline constexpr const char* TEST_REWARDED_INTERSTITIAL_UNIT_ID =
    "house-test/rewarded-interstitial";

}  // namespace engine::ads
