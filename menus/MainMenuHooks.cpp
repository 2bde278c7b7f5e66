/*
 * Keeps one shared set of hooks, created on first use.
 */
#include "menus/MainMenuHooks.h"

namespace Kestrova {

MainMenuHooks& MainMenuHooks::Current() {
    static MainMenuHooks hooks;
    return hooks;
}

}  // namespace Kestrova
