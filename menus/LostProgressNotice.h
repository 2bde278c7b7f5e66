#pragma once
// Tells the player, once per run, that the saved progress could not be read: the store file
// and its previous copy were both damaged (or the copy was missing) and the game started
// empty. Sits on the main menu's canvas and builds its one-button dialog only when needed.

#include <string_view>

#include "engine/core/Component.h"

namespace Kestrova {

class LostProgressNotice final : public engine::Component {
public:
    static constexpr std::string_view DIALOG_NAME = "LostProgressDialog";
    static constexpr std::string_view TEXT_KEY = "progress_lost";
    static constexpr std::string_view DEFAULT_TEXT =
        "Your saved progress could not be read, so the game starts afresh.";

    // Lets the notice show again (tests start several runs in one process).
    static void ResetShown();

protected:
    void Start() override;
};

}  // namespace Kestrova
