#pragma once
// One row of the answer details: the question's number, the portrait of the person asked about
// with the name under the player's thumb (a tap opens the person's encyclopaedia page), the
// verdict - right, wrong or never reached - and the points the answer earned. The details
// controller fills the five rows of a page one by one.

#include <string_view>

#include "core/KSVQuizSolution.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Kestrova {

class AnswerRowPanel final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.AnswerRowPanel";

    // Fills the row for question questionNumber (counted from 1). With showPerson the row shows
    // the solution; without (or without a solution), a question the game never reached.
    void UpdateAnswerRow(int questionNumber, const KSVQuizSolution* quizSolution, bool showPerson);

    // Set with the screen.
    engine::Text* counterText = nullptr;
    engine::Image* personImage = nullptr;
    engine::Text* personNameText = nullptr;
    engine::Text* userAnswerCorrectText = nullptr;
    engine::Text* userAnswerInCorrectText = nullptr;
    engine::Text* userAnswerUndiscoveredText = nullptr;
    engine::Text* answerPoints = nullptr;
    engine::Text* questionMarkText = nullptr;
    engine::Button* personButton = nullptr;

private:
    void ShowPerson(const KSVQuizSolution& solution);
    void ShowUnknownPerson();
    void ShowVerdict(const KSVQuizSolution* solution);
};

}  // namespace Kestrova
