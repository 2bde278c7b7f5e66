#pragma once
// Where the more-games screen meets the analytics helper, which stands later in the build
// order: the helper installs its click report when it starts and removes it when it goes; an
// empty hook means there is no helper, and a pressed row only opens its store page. Main
// thread only.

#include <functional>
#include <string_view>

namespace Kestrova {

struct MoreGamesHooks {
    // LogMoreGamesAppClick of the analytics helper, with the game's identifier.
    std::function<void(std::string_view gameIdentifier)> logMoreGamesAppClick;

    static MoreGamesHooks& Current();
};

}  // namespace Kestrova
