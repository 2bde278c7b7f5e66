#pragma once
// Tells the player, once per run, that no portraits are installed and where they go: without
// the portrait pack there is no person to ask about. The program reports the missing pack at
// start; the main menu shows the notice when it first starts.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Kestrova {

class NoPortraitsNotice final : public engine::Component {
public:
    static constexpr std::string_view DIALOG_NAME = "NoPortraitsDialog";
    static constexpr std::string_view TEXT_KEY = "no_portraits";
    static constexpr std::string_view DEFAULT_TEXT =
        "No portraits are installed, so there is no one to ask about. Put the pictures of the "
        "portrait pack into {0} and start the game again.";

    // Main thread, before the menu starts: the portrait folder that holds no pictures.
    static void Report(std::string portraitFolder);
    // Forgets a report and lets the notice show again (tests start several runs in one process).
    static void Reset();

protected:
    void Start() override;
};

}  // namespace Kestrova
