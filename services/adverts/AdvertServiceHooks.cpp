/*
 * Holds the one shared set of hooks, built on first use.
 */
#include "services/adverts/AdvertServiceHooks.h"

namespace Kestrova {

AdvertServiceHooks& AdvertServiceHooks::Current() {
    static AdvertServiceHooks hooks;
    return hooks;
}

}  // namespace Kestrova
