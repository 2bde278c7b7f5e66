#pragma once
// Where the privacy screen meets the consent manager, which stands later in the build order.
// The manager installs the hooks when it starts and removes them when it goes; an empty hook
// means there is no consent manager: the screen shows adverts as non-personalised and its
// save only logs. Main thread only.

#include <functional>

namespace Kestrova {

struct PrivacyPolicyHooks {
    // True while adverts must be non-personalised (the stored choice, or no answer yet).
    std::function<bool()> nonPersonalisedAdsEnabled;
    // The player's choice: personalised adverts allowed (Disable...) or refused (Enable...).
    std::function<void()> disableNonPersonalisedAds;
    std::function<void()> enableNonPersonalisedAds;

    static PrivacyPolicyHooks& Current();
};

}  // namespace Kestrova
