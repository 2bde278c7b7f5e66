#pragma once
// Test component of the event bus: listens for TEST_EVENT while active and logs each call.

#include <string_view>

#include "core/GameEventListener.h"
#include "engine/core/Component.h"

namespace Kestrova {

class KSVEventTest : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.Utils.KSVEventTest";

    KSVEventTest();

    // Logs "<logger> Some Function was called!".
    void SomeFunction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    GameEventListener someListener;
};

}  // namespace Kestrova
