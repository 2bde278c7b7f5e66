#pragma once
// Confirms buying a hint for DIAMOND_HINT_PRICE diamonds, or says it can't be bought. The
// purchase changes only the game state; the game screen stores diamonds at game over.

#include <string_view>

#include "game/dialogs/KSVConfirmDialogWindow.h"

namespace Kestrova::Dialogs {

class KSVHintSureGameDialogWindow final : public KSVConfirmDialogWindow {
public:
    static constexpr std::string_view loggerClassName =
        "Kestrova.Dialogs.KSVHintSureGameDialogWindow";

    KSVHintSureGameDialogWindow();

    // Two buttons, "attention_dialog" / "hintQuestion" with the price; yes: OkBuyHintAction.
    void ShowSureHintDialog();
    // One button, "attention_dialog" / "hintCantBuy" with the price; the button cancels.
    void ShowCantBuyHintDialog();

    // Takes the price from the game state's diamonds (never below 0), refreshes the diamond
    // counter, removes one wrong answer.
    void OkBuyHintAction();
};

}  // namespace Kestrova::Dialogs
