#pragma once
// Where the about screen meets services that stand later in the build order: the advertising
// manager (whether it runs in test mode) and the device helpers (the mail to the maker). Each
// owner installs its hook when it starts and removes it when it goes; an empty hook means the
// owner does not exist. Main thread only.

#include <functional>

namespace Kestrova {

struct AboutSceneHooks {
    // The advertising manager: true in test mode. Empty: there is no advertising manager.
    std::function<bool()> isAdvertisingTestMode;
    // OpenCleanMailbox of the device helpers.
    std::function<void()> openCleanMailbox;

    static AboutSceneHooks& Current();
};

}  // namespace Kestrova
