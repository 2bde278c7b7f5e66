/*
 * Keeps one set of hooks for the whole program, created empty on the first call.
 */
#include "menus/moregames/MoreGamesHooks.h"

namespace Kestrova {

MoreGamesHooks& MoreGamesHooks::Current() {
    static MoreGamesHooks hooks;
    return hooks;
}

}  // namespace Kestrova
