#pragma once
// Confirms leaving the running game, for the main menu or for a new game. Yes quits through the
// game screen; no closes and gives touch back 0.5 s later. Also says that a game cannot start
// because its questions could not be read, and leaves it for the menu.

#include <string_view>

#include "game/dialogs/KSVConfirmDialogWindow.h"

namespace Kestrova::Dialogs {

class KSVSureGameDialogWindow final : public KSVConfirmDialogWindow {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.Dialogs.KSVSureGameDialogWindow";

    KSVSureGameDialogWindow();

    // "attention_dialog" / "sure_game_terminated_question"; yes: QuitGameAndGoToMainMenu.
    void ShowSureMainMenuDialog();
    // "attention_dialog" / "startNewGameQuestion"; yes: QuitGameAndStartNewGame.
    void ShowSureNewGameDialog();
    // One button, "attention_dialog" / "quiz_unavailable": the questions of the game could not
    // be read; OK: QuitGameAndGoToMainMenu.
    void ShowQuizUnavailableDialog();
};

}  // namespace Kestrova::Dialogs
