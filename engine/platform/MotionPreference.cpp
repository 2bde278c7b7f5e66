#include "engine/platform/MotionPreference.h"

namespace engine {

bool SystemPrefersReducedMotion() {
    return false;
}

}  // namespace engine
