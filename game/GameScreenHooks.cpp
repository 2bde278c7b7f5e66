/*
 * Holds the single hook set, built empty at the first call.
 */
#include "game/GameScreenHooks.h"

namespace Kestrova {

GameScreenHooks& GameScreenHooks::Current() {
    static GameScreenHooks hooks;
    return hooks;
}

}  // namespace Kestrova
