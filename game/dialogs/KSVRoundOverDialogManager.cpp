/*
 * Fills the round-over panel for a scored question, in one form while the game goes on and another
 * for the last question. Both first run the inherited ShowDialog for the frame, then FillResult
 * for the parts they share, and set the next button last. The panel is reused from question to
 * question, so each show also undoes what an earlier one may have left: texts, portrait, result
 * label and button callbacks.
 */
#include "game/dialogs/KSVRoundOverDialogManager.h"

#include <utility>

#include "core/TextLookup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Kestrova::Dialogs {

namespace {

constexpr std::string_view CORRECT_KEY = "correctAnswerOnDialog";
constexpr std::string_view CORRECT_DEFAULT = "CORRECT";
constexpr std::string_view INCORRECT_KEY = "incorrectAnswerOnDialog";
constexpr std::string_view INCORRECT_DEFAULT = "INCORRECT";

// Switches the whole object the control sits on, so a mark carried by the same object appears and
// disappears with its label.
void SetShown(engine::Component* control, bool shown) {
    if (control != nullptr) {
        control->gameObject().SetActive(shown);
    }
}

// Activates the object as well, because an earlier show may have hidden it: correctText is off
// after a wrong answer and has to come back for the next right one.
void SetLine(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
        label->gameObject().SetActive(true);
    }
}

}  // namespace

void KSVRoundOverDialogManager::ShowRoundOverDialog(
    const std::string& title, const std::string& desc, const std::string& subTitle,
    std::shared_ptr<const engine::Sprite> personSprite, bool isCorrectAnswer,
    const std::string& addPoints, const std::string& addDiamonds, DialogEvent firstEvent,
    DialogEvent secondEvent, GameDialogType dialogType) {
    ShowDialog(title, desc, std::move(firstEvent), dialogType);
    FillResult(subTitle, personSprite, isCorrectAnswer, addPoints, addDiamonds,
               std::move(secondEvent));
    // Drops a callback that an earlier last-question show may have bound, so the hidden button
    // keeps no hold on it.
    nextBinding_.Clear(nextGameButton);
    SetShown(nextGameButton, false);
}

void KSVRoundOverDialogManager::ShowLastRoundOverDialog(
    const std::string& title, const std::string& desc, const std::string& subTitle,
    std::shared_ptr<const engine::Sprite> personSprite, bool isCorrectAnswer,
    const std::string& addPoints, const std::string& addDiamonds, DialogEvent firstEvent,
    DialogEvent secondEvent, GameDialogType dialogType) {
    // The frame gets an empty event because firstEvent belongs to the next button in this form.
    ShowDialog(title, desc, DialogEvent{}, dialogType);
    // Comes after ShowDialog, which sets up the frame's own button and could otherwise show it
    // again.
    SetShown(yesButton, false);
    FillResult(subTitle, personSprite, isCorrectAnswer, addPoints, addDiamonds,
               std::move(secondEvent));
    // The screen is left behind with this dialog up, so next does not close it.
    nextBinding_.Bind(nextGameButton, std::move(firstEvent), nullptr);
    SetShown(nextGameButton, true);
}

void KSVRoundOverDialogManager::FillResult(
    const std::string& subTitle, const std::shared_ptr<const engine::Sprite>& personSprite,
    bool isCorrectAnswer, const std::string& addPoints, const std::string& addDiamonds,
    DialogEvent secondEvent) {
    SetLine(subTitleText, subTitle);
    if (personImg != nullptr) {
        // A null portrait is replaced by a default Sprite, since skipping the call would leave the
        // previous person's picture on the panel.
        personImg->SetSprite(personSprite ? *personSprite : engine::Sprite{});
        personImg->gameObject().SetActive(true);
    }
    // For a right answer correctText is filled and shown and incorrectText is hidden; for a wrong
    // one the roles are swapped, so the two never stay visible together.
    engine::Text* shownResult = isCorrectAnswer ? correctText : incorrectText;
    SetShown(isCorrectAnswer ? incorrectText : correctText, false);
    SetLine(shownResult,
            isCorrectAnswer
                ? TextLookup::GetLangStringWithDefault(CORRECT_KEY, CORRECT_DEFAULT)
                : TextLookup::GetLangStringWithDefault(INCORRECT_KEY, INCORRECT_DEFAULT));
    SetLine(pointsText, addPoints);
    SetLine(diamondText, addDiamonds);
    // The encyclopaedia page opens over the dialog, which stays up.
    infoBinding_.Bind(infoGameButton, std::move(secondEvent), nullptr);
    SetShown(infoGameButton, true);
}

}  // namespace Kestrova::Dialogs
