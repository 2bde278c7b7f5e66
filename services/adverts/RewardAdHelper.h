#pragma once
// Credits a watched advert's diamonds, or reports that no advert could be shown. The diamonds
// go straight into the stored balance, written to disk at once, so a reward that comes while
// the screens change is neither lost nor counted twice; the screens hear of it on the game
// event bus. No state. Main thread only.

#include <cstdint>

namespace Kestrova {

class RewardAdHelper {
public:
    // DIAMOND_WATCH_REWARD (15) diamonds.
    static void GiveRewardedAd();
    static void GiveRewardedAd(std::int32_t reward);
    static void ShowAdNotReady();
};

}  // namespace Kestrova
