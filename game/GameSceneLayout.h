#pragma once
// The game screen's controls on the 1080 x 1920 canvas, top to bottom: the top bar (menu
// button, question counter with the points under it, diamond chip), the timer bar, the question
// card with the pick-name label under it (in portrait questions a strip with the name and the
// portraits under it filling the board), the four- and six-answer name and portrait panels,
// and the bottom bar (hint, answer, new game). Built from the look's theme and widgets; the
// scene builder wires them to the controller.
//
// Paths under the canvas "GameCanvas": TopBar/Row/{LeadingButton, Title, Points,
// Trailing/Diamonds}, Board/{Timer/{Fill, Label}, QuestionCard/QuestionImage/QuestionText,
// PickName, NameAnswers/{FourNames, SixNames}/AnswerN, PortraitAnswers/{FourPortraits,
// SixPortraits}/AnswerN/Image}, BottomBar/{HintButton, AnswerPulse/AnswerButton,
// NewGameButton}.
#include <functional>
#include <vector>

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Kestrova {

struct GameSceneParts {
    using ToggleList = std::vector<engine::Toggle*>;

    engine::Button* menuButton = nullptr;
    engine::Text* roundText = nullptr;
    engine::Text* pointsText = nullptr;
    engine::Text* healthText = nullptr;
    engine::Text* timerText = nullptr;
    engine::Image* timerFill = nullptr;
    engine::Image* mainQuestionImage = nullptr;
    engine::Text* mainQuestionText = nullptr;
    engine::Text* correctPickNameText = nullptr;
    engine::GameObject* nameContainer = nullptr;
    engine::GameObject* portraitContainer = nullptr;
    engine::ToggleGroup* fourNames = nullptr;
    engine::ToggleGroup* sixNames = nullptr;
    engine::ToggleGroup* fourPortraits = nullptr;
    engine::ToggleGroup* sixPortraits = nullptr;
    ToggleList fourNameToggles;
    ToggleList sixNameToggles;
    ToggleList fourPortraitToggles;
    ToggleList sixPortraitToggles;
    std::vector<engine::Text*> nameLabels;  // of both name panels
    // On TopBar, Board and BottomBar; they start hidden, for the controller to show.
    std::vector<engine::CanvasGroup*> barAndBoardGroups;
    engine::Button* hintButton = nullptr;
    engine::Button* answerButton = nullptr;
    engine::Text* answerLabel = nullptr;
    engine::Animator* answerButtonAnimator = nullptr;  // on AnswerPulse, the answer button's holder
    engine::Button* newGameButton = nullptr;
    engine::Text* newGameLabel = nullptr;
    // Lays the question card out for the kind of question: the square portrait card over the
    // names, or the name strip over the larger portraits.
    std::function<void(bool portraitAnswers)> arrangeQuestionCard;
};

// Lays the screen out under `canvas` (a full-canvas object) with empty texts.
GameSceneParts BuildGameLayout(engine::GameObject& canvas);

// Shows or hides the bars and the board at once: seen, and taking touches, or neither.
void SetBoardShown(const std::vector<engine::CanvasGroup*>& groups, bool shown);

}  // namespace Kestrova
