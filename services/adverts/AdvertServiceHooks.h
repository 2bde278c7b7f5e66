#pragma once
// Where the advertising manager and the diamond rewards meet services that stand beside them
// and are built apart: the consent to personalised adverts and the analytics helper. Each owner
// installs its hook when it starts and removes it when it goes; an empty hook means the owner
// does not exist. Main thread only.

#include <functional>
#include <string_view>

#include "core/PrefsValues.h"

namespace Kestrova {

struct AdvertServiceHooks {
    // NonPersonalisedAdsEnabled of the consent manager. Empty: there is no consent manager,
    // and requests ask for non-personalised adverts.
    std::function<PrefsValues::YesNoValue()> nonPersonalisedAdsEnabled;
    // LogWatchRewardedAdOnClicked of the analytics helper, with the button's screen name.
    std::function<void(std::string_view screenName)> logWatchRewardedAdOnClicked;
    // LogWatchRewardedAdOnCompleted of the analytics helper: true for a reward, false when no
    // advert could be shown.
    std::function<void(bool result)> logWatchRewardedAdOnCompleted;

    static AdvertServiceHooks& Current();
};

}  // namespace Kestrova
