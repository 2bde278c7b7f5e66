/*
 * Puts two questions and one notice on a shared panel, sureDialogGameManager, and lets its buttons
 * act on the game screen. Each show passes translated texts and callbacks made by the base class,
 * which do nothing once this window is gone. The questions have a refusing button, the notice has
 * none. The panel does not queue, so a later show replaces an earlier one.
 */
#include "game/dialogs/KSVSureGameDialogWindow.h"

#include "core/TextLookup.h"
#include "game/dialogs/KSVGameDialogManager.h"
#include "game/dialogs/KSVGameSceneDialogActions.h"

namespace Kestrova::Dialogs {

namespace {

constexpr std::string_view MAIN_MENU_KEY = "sure_game_terminated_question";
constexpr std::string_view MAIN_MENU_DEFAULT = "Current game will be lost. Are you sure?";
constexpr std::string_view NEW_GAME_KEY = "startNewGameQuestion";
constexpr std::string_view NEW_GAME_DEFAULT =
    "Current game will be lost. Do you want to start a new game?";
constexpr std::string_view QUIZ_UNAVAILABLE_KEY = "quiz_unavailable";
constexpr std::string_view QUIZ_UNAVAILABLE_DEFAULT =
    "The questions could not be read, so this game cannot start. Back to the menu.";

}  // namespace

// The name travels as a string_view, so its characters must outlive the window; a static constant
// does.
KSVSureGameDialogWindow::KSVSureGameDialogWindow()
    : KSVConfirmDialogWindow(GameDialogType::SURE_DIALOG, loggerClassName) {}

void KSVSureGameDialogWindow::ShowSureMainMenuDialog() {
    if (sureDialogGameManager == nullptr) {
        return;
    }
    sureDialogGameManager->ShowDialog(
        AttentionTitle(), TextLookup::GetLangStringWithDefault(MAIN_MENU_KEY, MAIN_MENU_DEFAULT),
        ControllerEvent(&KSVGameSceneDialogActions::QuitGameAndGoToMainMenu), CancelEvent(),
        dialogType);
}

void KSVSureGameDialogWindow::ShowSureNewGameDialog() {
    if (sureDialogGameManager == nullptr) {
        return;
    }
    sureDialogGameManager->ShowDialog(
        AttentionTitle(), TextLookup::GetLangStringWithDefault(NEW_GAME_KEY, NEW_GAME_DEFAULT),
        ControllerEvent(&KSVGameSceneDialogActions::QuitGameAndStartNewGame), CancelEvent(),
        dialogType);
}

void KSVSureGameDialogWindow::ShowQuizUnavailableDialog() {
    if (sureDialogGameManager == nullptr) {
        return;
    }
    // Two strings, one callback and the type select the one-button overload with a title. The game
    // cannot start, so there is nothing to stay for and no refusal is offered.
    sureDialogGameManager->ShowDialog(
        AttentionTitle(),
        TextLookup::GetLangStringWithDefault(QUIZ_UNAVAILABLE_KEY, QUIZ_UNAVAILABLE_DEFAULT),
        ControllerEvent(&KSVGameSceneDialogActions::QuitGameAndGoToMainMenu), dialogType);
}

}  // namespace Kestrova::Dialogs
