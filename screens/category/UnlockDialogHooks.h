#pragma once
// Where the unlock level dialog meets services that stand later in the build order: the
// advertising manager's rewarded advert, the diamond rewards (the reward itself, and the window
// that says no advert is ready) and the analytics helper. Each owner installs its hook when it
// starts and removes it when it goes; an empty hook means the owner does not exist, and the
// dialog logs and goes on without it. Main thread only.

#include <functional>
#include <string_view>

#include "core/LevelType.h"

namespace Kestrova {

struct UnlockDialogHooks {
    // The advertising manager: shows a rewarded advert (or reports that none is ready) and
    // records the click under the screen name.
    std::function<void(std::string_view screenName)> showRewardedVideo;
    // The diamond rewards: credits one advert's reward at once, without an advert.
    std::function<void()> giveRewardedAd;
    // The rewarded advert window on the screen: its "no advert is ready" message, whose button
    // closes it and then runs okAction.
    std::function<void(std::function<void()> okAction)> showRewardedAdDialog;
    // The analytics helper: a level bought with diamonds.
    std::function<void(LevelType level)> logUnlockLevelForDiamonds;

    static UnlockDialogHooks& Current();
};

}  // namespace Kestrova
