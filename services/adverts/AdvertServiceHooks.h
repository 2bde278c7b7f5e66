#pragma once
// Where the advertising manager and the diamond rewards tell the analytics helper of a rewarded
// advert's click and completion. InstallAdverts points them at the helper; an empty hook is
// skipped. Main thread only.

#include <functional>
#include <string_view>

namespace Kestrova {

struct AdvertServiceHooks {
    // LogWatchRewardedAdOnClicked of the analytics helper, with the button's screen name.
    std::function<void(std::string_view screenName)> logWatchRewardedAdOnClicked;
    // LogWatchRewardedAdOnCompleted of the analytics helper: true for a reward, false when no
    // advert could be shown.
    std::function<void(bool result)> logWatchRewardedAdOnCompleted;

    static AdvertServiceHooks& Current();
};

}  // namespace Kestrova
