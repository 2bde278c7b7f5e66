#pragma once
// Opening a friend's challenge link: a link that reads whole starts its game at once; one that
// was cut or edited is refused with a log line and a notice on the main menu (shown as soon
// as the menu is up), never played as another game. The command line's --challenge and the
// web page's address come through here. Main thread only.

#include <memory>
#include <string_view>

#include "core/Challenge.h"
#include "engine/core/Component.h"

namespace Kestrova {

class ChallengeOpener final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.ChallengeOpener";
    static constexpr std::string_view DIALOG_NAME = "ChallengeRefusedDialog";
    static constexpr std::string_view TEXT_KEY = "challenge_refused";
    static constexpr std::string_view DEFAULT_TEXT =
        "This challenge link is cut or changed, so it cannot be played. Ask your friend to send "
        "it again.";

    // The challenge of the link; nothing, logged and the notice asked for, when it is refused.
    static std::shared_ptr<const Challenge> Read(std::string_view link);
    // Read, then the challenge's game; false when the link was refused.
    static bool Open(std::string_view link);
    // Forgets a refusal not shown yet (tests start several runs in one process).
    static void Reset();

protected:
    // The main menu's: shows a refusal's notice once.
    void Update() override;
};

}  // namespace Kestrova
