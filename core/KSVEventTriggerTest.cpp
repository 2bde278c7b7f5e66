/*
 * Polls input in Update, so the TEST_EVENT listeners run inside that call, after the click line is
 * logged and before Update returns.
 */
#include "core/KSVEventTriggerTest.h"

#include "core/KSVEventManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace Kestrova {

namespace {

constexpr int PRIMARY_BUTTON = 0;

}  // namespace

void KSVEventTriggerTest::Update() {
    if (engine::Input::GetMouseButtonDown(PRIMARY_BUTTON)) {
        engine::Debug::Log(engine::Format("{0} click", loggerClassName));
        KSVEventManager::TriggerEvent(GameEvents::TEST_EVENT);
    }
}

}  // namespace Kestrova
