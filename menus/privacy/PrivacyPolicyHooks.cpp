/*
 * Keeps one shared set of hooks, created empty on the first call.
 */
#include "menus/privacy/PrivacyPolicyHooks.h"

namespace Kestrova {

PrivacyPolicyHooks& PrivacyPolicyHooks::Current() {
    static PrivacyPolicyHooks hooks;
    return hooks;
}

}  // namespace Kestrova
