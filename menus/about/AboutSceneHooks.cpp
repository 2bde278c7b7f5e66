/*
 * Holds the one shared hook set, created empty on first use.
 */
#include "menus/about/AboutSceneHooks.h"

namespace Kestrova {

AboutSceneHooks& AboutSceneHooks::Current() {
    static AboutSceneHooks hooks;
    return hooks;
}

}  // namespace Kestrova
