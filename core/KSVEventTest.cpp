/*
 * Listens for TEST_EVENT between enable and disable. The listener is a member because removal
 * matches the callback object itself; a new one wrapping the same function would not be found.
 */
#include "core/KSVEventTest.h"

#include "core/KSVEventManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace Kestrova {

KSVEventTest::KSVEventTest() : someListener([this] { SomeFunction(); }) {}

void KSVEventTest::SomeFunction() {
    engine::Debug::Log(engine::Format("{0} Some Function was called!", loggerClassName));
}

void KSVEventTest::OnEnable() {
    KSVEventManager::StartListening(GameEvents::TEST_EVENT, someListener);
}

void KSVEventTest::OnDisable() {
    KSVEventManager::StopListening(GameEvents::TEST_EVENT, someListener);
}

}  // namespace Kestrova
