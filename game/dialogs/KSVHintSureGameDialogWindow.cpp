/*
 * Shows the hint dialog in one of two forms and carries out the purchase. Both show methods put
 * the price into a translated text and pass it to the dialog manager, but just the question form
 * ties a button to OkBuyHintAction. That method asks the game screen again whether a hint can be
 * had, and then charges, refreshes the counter and removes an answer, in that order.
 */
#include "game/dialogs/KSVHintSureGameDialogWindow.h"

#include "core/KSVGamePointsHelper.h"
#include "core/KSVGameState.h"
#include "core/TextLookup.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "game/dialogs/KSVGameDialogManager.h"
#include "game/dialogs/KSVGameSceneDialogActions.h"

namespace Kestrova::Dialogs {

namespace {

constexpr std::string_view QUESTION_KEY = "hintQuestion";
constexpr std::string_view QUESTION_DEFAULT =
    "Removing one answer will be costed {0} diamonds. Are you sure?";
constexpr std::string_view CANT_BUY_KEY = "hintCantBuy";
constexpr std::string_view CANT_BUY_DEFAULT =
    "You don't have enough diamonds(min. {0}) to remove one answer.";

// The price goes in after the lookup, so a translated text must keep the {0} placeholder for the
// price to appear.
std::string PricedText(std::string_view key, std::string_view defaultText) {
    return engine::Format(TextLookup::GetLangStringWithDefault(key, defaultText),
                          KSVGamePointsHelper::DIAMOND_HINT_PRICE);
}

}  // namespace

KSVHintSureGameDialogWindow::KSVHintSureGameDialogWindow()
    : KSVConfirmDialogWindow(GameDialogType::HINT_SURE_DIALOG, loggerClassName) {}

void KSVHintSureGameDialogWindow::ShowSureHintDialog() {
    if (sureDialogGameManager == nullptr) {
        return;
    }
    sureDialogGameManager->ShowDialog(
        AttentionTitle(), PricedText(QUESTION_KEY, QUESTION_DEFAULT),
        WindowEvent(*this, &KSVHintSureGameDialogWindow::OkBuyHintAction), CancelEvent(),
        dialogType);
}

void KSVHintSureGameDialogWindow::ShowCantBuyHintDialog() {
    if (sureDialogGameManager == nullptr) {
        return;
    }
    // Passing a single event gives the one-button form, and as that event is the cancel event, the
    // purchase can't be started from here.
    sureDialogGameManager->ShowDialog(AttentionTitle(), PricedText(CANT_BUY_KEY, CANT_BUY_DEFAULT),
                                      CancelEvent(), dialogType);
}

void KSVHintSureGameDialogWindow::OkBuyHintAction() {
    if (gameSceneController == nullptr) {
        return;
    }
    // The question may have ended, or its wrong answers run short, while the dialog was open.
    if (!gameSceneController->CanRemoveOneAnswer()) {
        engine::Debug::LogWarning(
            engine::Format("{0}: OkBuyHintAction: no answer can be removed now; nothing is charged",
                           loggerClassName));
        // Leaving before the charge keeps diamonds, counter and answers as they were.
        return;
    }
    if (KSVGameState* gameState = gameSceneController->GetGameState()) {
        // The method takes a change, not a price, hence the minus sign: a price of 3 is passed as
        // -3.
        gameState->UpdateHintDiamonds(-KSVGamePointsHelper::DIAMOND_HINT_PRICE);
    }
    gameSceneController->UpdateHintDiamondText();
    gameSceneController->RemoveOneAnswer();
}

}  // namespace Kestrova::Dialogs
