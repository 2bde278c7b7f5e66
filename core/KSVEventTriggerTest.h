#pragma once
// Test component of the event bus: every press of the primary pointer button logs a click and
// triggers TEST_EVENT.

#include <string_view>

#include "engine/core/Component.h"

namespace Kestrova {

class KSVEventTriggerTest : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.Utils.KSVEventTriggerTest";

protected:
    // Logs "<logger> click" and triggers TEST_EVENT in the frame the button went down.
    void Update() override;
};

}  // namespace Kestrova
