/*
 * Holds the program's one set of hooks, built on first use.
 */
#include "screens/category/UnlockDialogHooks.h"

namespace Kestrova {

UnlockDialogHooks& UnlockDialogHooks::Current() {
    static UnlockDialogHooks hooks;
    return hooks;
}

}  // namespace Kestrova
