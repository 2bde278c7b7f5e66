// The answer board half of KSVGameSceneController: laying out a question, following the pick,
// reading it and removing wrong answers.
#include <utility>

#include "core/PrefsValuesMethods.h"
#include "database/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/KSVGameSceneController.h"
#include "game/dialogs/KSVHintSureGameDialogWindow.h"
#include "localisation/TranslationApplyScript.h"

namespace Kestrova {

namespace {

using engine::Debug;
using engine::Format;

// Alpha for the pictures and labels of a hint button that can't be used;
// SetButtonImageTransparency switches between this value and the opaque one.
constexpr float TRANSPARENT_ALPHA = 0.5f;
constexpr float OPAQUE_ALPHA = 1.0f;
constexpr std::string_view PORTRAIT_OBJECT_NAME = "Image";
constexpr std::string_view BUTTON_OUTLINE_OBJECT_NAME = "Outline";  // the look's hairline

// An image without a sprite would fill its rectangle; "no picture" hides the fill as well.
void ShowPicture(engine::Image* image, const engine::Sprite& sprite) {
    if (image == nullptr) {
        return;
    }
    image->SetSprite(sprite);
    // The alpha is written both ways, because an earlier empty sprite may have left this image at
    // 0 and the next portrait would then stay invisible.
    image->SetAlpha(sprite.IsEmpty() ? 0.f : OPAQUE_ALPHA);
}

// The text is cleared even when the label is being shown. ToggleChanged tells by which label is
// empty where the asked name stands, so both must start a question blank.
void SetTextShown(engine::Text* label, bool shown) {
    if (label != nullptr) {
        label->SetText("");
        label->gameObject().SetActive(shown);
    }
}

// Brings back the answers that hints or a short person list hid in an earlier question. It has to
// run before FilledCount, which hides the spare controls again.
void ShowAll(const KSVGameSceneController::ToggleList& list) {
    for (engine::Toggle* toggle : list) {
        toggle->gameObject().SetActive(true);
    }
}

// The picks are cleared before the panel is hidden, so a panel that is shown again later starts
// without one.
void SwitchOffAndHide(engine::ToggleGroup* panel) {
    if (panel != nullptr) {
        panel->SetAllTogglesOff(true);
        panel->gameObject().SetActive(false);
    }
}

// Fills controls by index; with fewer persons than controls the spare ones are hidden.
std::size_t FilledCount(const KSVQuizEntry& entry, const KSVGameSceneController::ToggleList& list) {
    // Five persons on six controls log a warning, hide the control at index 5 and return 5. Eight
    // persons on six controls hide nothing and return 6, so the loops of the callers stay inside
    // both lists.
    if (entry.peopleList.size() != list.size()) {
        Debug::LogWarning(Format("{0}: {1} persons for {2} answer controls",
                                 KSVGameSceneController::loggerClassName, entry.peopleList.size(),
                                 list.size()));
        for (std::size_t i = entry.peopleList.size(); i < list.size(); ++i) {
            list[i]->gameObject().SetActive(false);
        }
    }
    return std::min(entry.peopleList.size(), list.size());
}

}  // namespace

void KSVGameSceneController::ShuffleQuizEntryList(KSVQuizEntry& entry) {
    if (debuggerEnabled) {
        Debug::Log(Format("{0} ShuffleQuizEntryList", loggerClassName));
    }
    const int count = static_cast<int>(entry.peopleList.size());
    // The upper bound of the draw is exclusive: with four persons, position 2 is swapped with one
    // of 0 to 3. An empty list never enters the loop, so no number is drawn from an empty range.
    for (int i = 0; i < count; ++i) {
        SwapObjectsAtIndexes(entry.peopleList, i, engine::Random::Range(0, count));
    }
}

// Both indexes are checked before anything moves, so a bad one leaves the list as it was. Negative
// values are refused too, and two equal indexes simply leave the person in place.
void KSVGameSceneController::SwapObjectsAtIndexes(PeopleList& list, int index1, int index2) {
    const int count = static_cast<int>(list.size());
    if (index1 < 0 || index1 >= count) {
        Debug::LogError(Format("{0}: index1:{1} >= listCount:{2}", loggerClassName, index1, count));
        return;
    }
    if (index2 < 0 || index2 >= count) {
        Debug::LogError(Format("{0}: index2:{1} >= listCount:{2}", loggerClassName, index2, count));
        return;
    }
    std::swap(list[static_cast<std::size_t>(index1)], list[static_cast<std::size_t>(index2)]);
}

void KSVGameSceneController::LayOutBoard(KSVQuizEntry& entry) {
    // Only an entry with exactly the FOUR setting's number of persons gets the four-answer panel.
    // Every other size goes to the six-answer panel, where FilledCount hides the controls left
    // over.
    const bool useFour = static_cast<std::int32_t>(entry.peopleList.size()) ==
                         AnswerNumberMethods::GetGameValue(PrefsValues::AnswersNumber::FOUR);
    const bool portraits = entry.typeQuiz == KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG;
    if (arrangeQuestionCard) {
        arrangeQuestionCard(portraits);
    }
    if (portraits) {
        ShowPanelFor(containerAnswerImagePanel, containerAnswerButtonPanel, answerFourImagePanel,
                     answerSixImagePanel, useFour);
        // This points at one of the controller's own lists and is not a copy. The pick, the hint
        // count and the hint removal all read the board through it, so it must change together
        // with the visible panel.
        currentActiveToggleList = useFour ? &answerFourToggleImageList : &answerSixToggleImageList;
        ShowImageQuiz(entry, *currentActiveToggleList);
    } else {
        ShowPanelFor(containerAnswerButtonPanel, containerAnswerImagePanel, answerFourButtonPanel,
                     answerSixButtonPanel, useFour);
        currentActiveToggleList =
            useFour ? &answerFourToggleButtonList : &answerSixToggleButtonList;
        ShowButtonQuiz(entry, *currentActiveToggleList);
    }
}

void KSVGameSceneController::ShowPanelFor(engine::GameObject* container,
                                          engine::GameObject* otherContainer,
                                          engine::ToggleGroup* fourPanel,
                                          engine::ToggleGroup* sixPanel, bool useFour) {
    if (otherContainer != nullptr) {
        otherContainer->SetActive(false);
    }
    if (container != nullptr) {
        container->SetActive(true);
    }
    // Both panels are reset, including the one about to be shown, so that a pick from the last
    // question can't carry over into this one.
    SwitchOffAndHide(fourPanel);
    SwitchOffAndHide(sixPanel);
    if (engine::ToggleGroup* shown = useFour ? fourPanel : sixPanel) {
        shown->gameObject().SetActive(true);
    }
}

void KSVGameSceneController::UpdateHintButton() {
    if (hintButton != nullptr) {
        const bool available = CanRemoveOneAnswer();
        hintButton->SetInteractable(available);
        SetButtonImageTransparency(!available, hintButton);
    }
}

bool KSVGameSceneController::CanRemoveOneAnswer() const {
    if (!gameState || gameState->playState != KSVGameState::PlayState::STATE_RUNNING ||
        !gameState->currentEntryQuizDict) {
        return false;
    }
    // At least two wrong answers must be shown, since one has to remain. With four answers, three
    // are wrong: hints take them to two and then to one, and after that none is offered.
    return CountActiveIncorrectAnswers(gameState->GetCorrectToggle()) >= 2;
}

// Lays out a question that shows one portrait and asks for the name. Each filled toggle is entered
// in a new map from toggle to person, which ToggleChanged and CheckPlayerAnswer look up later. The
// game state must exist before this is called.
void KSVGameSceneController::ShowButtonQuiz(const KSVQuizEntry& entry, const ToggleList& list) {
    // Emptied first, so the last question's portrait does not stay up if the loop finds no correct
    // person to replace it.
    ShowPicture(mainQuestionImage, {});
    SetTextShown(mainQuestionText, false);
    SetTextShown(correctPickNameText, false);
    ShowAll(list);
    gameState->currentEntryQuizDict.emplace();
    if (debuggerEnabled) {
        Debug::Log(Format("answerToggleButtonList: {0}", list.size()));
    }
    const std::size_t filled = FilledCount(entry, list);
    for (std::size_t i = 0; i < filled; ++i) {
        const KSVPersonPtr& person = entry.peopleList[i];
        if (auto* label = list[i]->gameObject().GetComponentInChildren<engine::Text>(true)) {
            label->SetText(person->name);
        }
        (*gameState->currentEntryQuizDict)[list[i]] = person;
        if (person->isCorrectAnswer) {
            const engine::Sprite portrait = ResourceManager::GetPersonSprite(*person);
            ShowPicture(mainQuestionImage, portrait);
            // Kept apart from the board, so the right portrait stays available whatever the
            // question picture shows later.
            correctSprite = std::make_shared<const engine::Sprite>(portrait);
        }
    }
    // Runs after the loop, when the labels already hold this question's names.
    ApplyTranslator();
}

// The reverse of ShowButtonQuiz: the name is asked and the toggles carry the portraits. The big
// picture and the second name label start empty and are filled by ToggleChanged once the player
// picks. A person whose portrait is missing is still entered in the map, so that answer can be
// picked and read.
void KSVGameSceneController::ShowImageQuiz(const KSVQuizEntry& entry, const ToggleList& list) {
    ShowPicture(mainQuestionImage, {});
    SetTextShown(mainQuestionText, true);
    SetTextShown(correctPickNameText, true);
    ShowAll(list);
    gameState->currentEntryQuizDict.emplace();
    if (debuggerEnabled) {
        Debug::Log(Format("answerToggleImageList: {0}", list.size()));
    }
    const std::size_t filled = FilledCount(entry, list);
    for (std::size_t i = 0; i < filled; ++i) {
        const KSVPersonPtr& person = entry.peopleList[i];
        const engine::Sprite portrait = ResourceManager::GetPersonSprite(*person);
        engine::Image* picture = GetPortraitImage(*list[i]);
        if (!portrait.IsEmpty() && picture != nullptr) {
            ShowPicture(picture, portrait);
        } else {
            Debug::LogWarning("ShowImageQuiz: Something went wrong when pic was loading");
            // An earlier question's portrait must not stand for this person.
            ShowPicture(picture, {});
        }
        (*gameState->currentEntryQuizDict)[list[i]] = person;
        if (person->isCorrectAnswer) {
            if (mainQuestionText != nullptr) {
                mainQuestionText->SetText(person->name);
            }
            // Read back from the toggle's own picture, so it matches what the player sees there;
            // it is empty when the portrait could not be loaded or the toggle has no picture.
            correctSprite = std::make_shared<const engine::Sprite>(
                picture != nullptr ? picture->sprite() : engine::Sprite{});
        }
    }
}

// Reads the board anew instead of being told which toggle changed, so it copes with a pick, a
// switch and a removed pick alike. The animation is set for both kinds of question; the part after
// the early return is for portrait questions only.
void KSVGameSceneController::ToggleChanged() {
    engine::Toggle* picked = GetPlayerAnswerToggle();
    if (picked != nullptr && !AnswersTakePicks()) {
        // Switched off without notice, because a reported change would lead straight back into
        // this method. The pick then counts as none for the rest of the call.
        picked->SetIsOnWithoutNotify(false);
        picked = nullptr;
    }
    if (picked != nullptr) {
        PlayAnswerButtonScaleAnimation();
    } else {
        PlayAnswerButtonIdleAnimation();
    }
    if (!IsPortraitQuestion() || mainQuestionText == nullptr || correctPickNameText == nullptr) {
        return;
    }
    if (picked != nullptr) {
        // IsPortraitQuestion has already made sure that the game state and its map exist.
        const auto& map = *gameState->currentEntryQuizDict;
        const auto found = map.find(picked);
        ShowPicture(mainQuestionImage, found != map.end()
                                           ? ResourceManager::GetPersonSprite(*found->second)
                                           : engine::Sprite{});
        // The name moves only on the first pick. When the player goes from one portrait to
        // another, the upper label is already blank, and copying it again would wipe the name.
        // Taking the pick back moves the name up again by the same test in reverse.
        if (correctPickNameText->text().empty()) {
            correctPickNameText->SetText(mainQuestionText->text());
            mainQuestionText->SetText("");
        }
    } else {
        ShowPicture(mainQuestionImage, {});
        if (mainQuestionText->text().empty()) {
            mainQuestionText->SetText(correctPickNameText->text());
            correctPickNameText->SetText("");
        }
    }
}

bool KSVGameSceneController::AnswersTakePicks() const {
    // Uses unscaled time, so a changed game speed does not stretch the guard. With answers shown
    // at 12.0 s, a pick at 12.2 s is dropped and one at 12.4 s counts.
    return gameState && gameState->playState == KSVGameState::PlayState::STATE_RUNNING &&
           engine::Time::unscaledTime() - answersShownAt >= ANSWER_GUARD_SECONDS;
}

bool KSVGameSceneController::IsPortraitQuestion() const {
    // Without a map no question has been laid out yet, so a toggle change at that point touches
    // neither the picture nor the names.
    if (!gameState || !gameState->currentEntryQuizDict) {
        return false;
    }
    const KSVQuizEntry* entry = gameState->GetCurrentQuizEntry();
    return entry != nullptr && entry->typeQuiz == KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG;
}

engine::Toggle* KSVGameSceneController::GetPlayerAnswerToggle() const {
    if (debuggerEnabled) {
        Debug::LogWarning("GetPlayerAnswerToggle");
    }
    if (currentActiveToggleList == nullptr) {
        return nullptr;
    }
    // Looks only at the on state and not at whether the toggle is visible, which is why
    // RemoveOneAnswer switches an answer off before hiding it.
    for (engine::Toggle* toggle : *currentActiveToggleList) {
        if (toggle->isOn()) {
            return toggle;
        }
    }
    return nullptr;
}

KSVPersonPtr KSVGameSceneController::CheckPlayerAnswer() const {
    engine::Toggle* picked = GetPlayerAnswerToggle();
    if (picked != nullptr && gameState && gameState->currentEntryQuizDict) {
        const auto& map = *gameState->currentEntryQuizDict;
        if (const auto found = map.find(picked); found != map.end()) {
            Debug::Log("CheckPlayerAnswer: Found player's answer");
            return found->second;
        }
    }
    // Also reached when the picked toggle has no person in the map. The result is never null, so
    // callers can read its fields without a check.
    return std::make_shared<const KSVPerson>();
}

int KSVGameSceneController::CountActiveIncorrectAnswers(const engine::Toggle* correctToggle) const {
    int count = 0;
    if (currentActiveToggleList != nullptr) {
        for (const engine::Toggle* toggle : *currentActiveToggleList) {
            // Tests the toggle's own active flag, not that of its panels. With a null
            // correctToggle every shown answer counts as wrong.
            if (toggle->gameObject().activeSelf() && toggle != correctToggle) {
                ++count;
            }
        }
    }
    return count;
}

void KSVGameSceneController::SwitchOffCurrentToggles() {
    if (currentActiveToggleList != nullptr) {
        for (engine::Toggle* toggle : *currentActiveToggleList) {
            // Uses the notifying setter, unlike the guard in ToggleChanged, so the answer button
            // and the name labels can follow the cleared pick.
            toggle->SetIsOn(false);
        }
    }
}

// Only opens a dialog; no answer is hidden and no diamond is taken here. The removable answers are
// checked before the diamonds, so a player without diamonds gets no message when no hint could be
// had anyway.
void KSVGameSceneController::BuyOneHintRemover() {
    if (!gameState || hintSureDialog == nullptr) {
        return;
    }
    if (!CanRemoveOneAnswer()) {
        if (debuggerEnabled) {
            Debug::LogWarning("BuyOneHintRemover: no question with a removable answer is running");
        }
        return;
    }
    if (gameState->healthDiamonds <= 0) {
        hintSureDialog->ShowCantBuyHintDialog();
    } else {
        hintSureDialog->ShowSureHintDialog();
    }
}

void KSVGameSceneController::RemoveOneAnswer() {
    if (!gameState || currentActiveToggleList == nullptr) {
        return;
    }
    const engine::Toggle* correct = gameState->GetCorrectToggle();
    ToggleList candidates;
    for (engine::Toggle* toggle : *currentActiveToggleList) {
        if (toggle->gameObject().activeSelf() && toggle != correct) {
            candidates.push_back(toggle);
        }
    }
    const int count = static_cast<int>(candidates.size());
    // Counted again here, because the board may have changed while the confirmation was open. Six
    // answers give five candidates, so the draw below picks an index from 0 to 4.
    if (count < 2) {
        Debug::Log(Format(
            "RemoveOneAnswer can't be done, because is too small number of active answers: {0}",
            count));
        return;
    }
    engine::Toggle* removed = candidates[static_cast<std::size_t>(engine::Random::Range(0, count))];
    // A hidden answer must not stay picked: it would be scored unseen.
    removed->SetIsOn(false);
    // Stays hidden until ShowAll brings the list back for another question.
    removed->gameObject().SetActive(false);
    UpdateHintButton();  // disabled once one wrong answer is left
}

void KSVGameSceneController::SetButtonImageTransparency(bool isTransparent,
                                                        engine::Button* button) {
    if (button == nullptr) {
        return;
    }
    const float alpha = isTransparent ? TRANSPARENT_ALPHA : OPAQUE_ALPHA;
    // Only the pictures and labels on the button: its shadow and shape (on the button's own
    // object) and its outline keep the alpha the look gave them.
    const engine::GameObject& root = button->gameObject();
    for (engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>(true)) {
        const engine::GameObject& owner = graphic->gameObject();
        // Compared by address, so graphics on the button's own object are left out whatever that
        // object is called.
        if (&owner != &root && owner.name() != BUTTON_OUTLINE_OBJECT_NAME) {
            graphic->SetColor(ChangeAlpha(graphic->color(), alpha));
        }
    }
}

engine::Color KSVGameSceneController::ChangeAlpha(engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

void KSVGameSceneController::PlayAnswerButtonIdleAnimation() {
    PlayAnswerButtonAnimation(ANIM_ANSWER_BUTTON_IDLE);
}

void KSVGameSceneController::PlayAnswerButtonScaleAnimation() {
    if (debuggerEnabled) {
        Debug::LogWarning("PlayAnswerButtonScaleAnimation");
    }
    PlayAnswerButtonAnimation(ANIM_ANSWER_BUTTON_SCALE);
}

void KSVGameSceneController::PlayAnswerButtonAnimation(std::string_view state) {
    // Entering the state again would restart its pulse on every toggle change.
    if (answerButtonAnimator != nullptr && !answerButtonAnimator->IsInState(state)) {
        answerButtonAnimator->Play(state);
    }
}

// Without an animator both mode queries answer false, so a false here does not mean that the scale
// animation is playing.
bool KSVGameSceneController::isAnswerButtonIdleAnimationMode() const {
    return answerButtonAnimator != nullptr &&
           answerButtonAnimator->IsInState(ANIM_ANSWER_BUTTON_IDLE);
}

bool KSVGameSceneController::isAnswerButtonScaleAnimationMode() const {
    return answerButtonAnimator != nullptr &&
           answerButtonAnimator->IsInState(ANIM_ANSWER_BUTTON_SCALE);
}

engine::Image* KSVGameSceneController::GetPortraitImage(const engine::Toggle& control) {
    engine::Image* found = nullptr;
    // The visit is not cut short; the null test keeps the first match. An object with the right
    // name but no picture leaves the result null, and the search goes on below and beside it.
    control.gameObject().VisitTree([&found](engine::GameObject& object) {
        if (found == nullptr && object.name() == PORTRAIT_OBJECT_NAME) {
            found = object.GetComponent<engine::Image>();
        }
    });
    return found;
}

void KSVGameSceneController::ApplyTranslator() {
    if (translator != nullptr) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

}  // namespace Kestrova
