/*
 * Passes on the platform services' answer, asking again on each call.
 */
#include "engine/platform/MotionPreference.h"

#include "engine/platform/PlatformServices.h"

namespace engine {

bool SystemPrefersReducedMotion() {
    return platform::PrefersReducedMotion();
}

}  // namespace engine
