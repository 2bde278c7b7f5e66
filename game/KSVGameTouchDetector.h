#pragma once
// Sits beside the game screen's controller. Its flag GlobalTouchEnabled is set back to true by
// the in-game dialogs 0.5 s after one is dismissed; nothing sets it to false and the game
// screen's touch handling does not read it, so it never blocks a tap.
#include <string_view>

#include "engine/core/Component.h"

namespace Kestrova {

class KSVGameTouchDetector : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.KSVGameTouchDetector";

    bool GlobalTouchEnabled = true;
    bool debuggerEnabled = false;

protected:
    // Logs "start" when debuggerEnabled.
    void Start() override;
};

}  // namespace Kestrova
