/*
 * Start reports to the debug log only; it leaves GlobalTouchEnabled untouched.
 */
#include "game/KSVGameTouchDetector.h"

#include "engine/platform/Debug.h"

namespace Kestrova {

void KSVGameTouchDetector::Start() {
    if (debuggerEnabled) {
        engine::Debug::Log("start");
    }
}

}  // namespace Kestrova
