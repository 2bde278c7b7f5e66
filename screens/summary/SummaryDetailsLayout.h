#pragma once
// The answer details' controls on the 1080 x 1920 canvas: the top bar (back button, title), five
// answer rows (number, portrait or question mark, name, verdict with its mark, points), the
// page control, and the bottom bar with main menu and new game. Built from the look's list row,
// page control and buttons; the scene builder wires them to the controller.
//
// Paths under the canvas "DetailsCanvas": TopBar/Row/{LeadingButton, Title},
// Answers/RowN/{Number, Picture/{Image, QuestionMark}, Title, Subtitle (undiscovered),
// Correct/Mark, Incorrect/Mark, Points, PointsCaption}, PageControl/{PreviousButton, Page,
// NextButton}, BottomBar/{MainMenuButton, NewGameButton}.

#include <vector>

#include "screens/summary/SummarySceneLayout.h"

namespace Kestrova {

class AnswerRowPanel;

struct SummaryDetailsParts {
    engine::Button* backButton = nullptr;
    engine::GameObject* answers = nullptr;
    std::vector<AnswerRowPanel*> rows;
    engine::Text* pageText = nullptr;
    engine::Button* previousButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Button* mainMenuButton = nullptr;
    engine::Button* newGameButton = nullptr;

    std::vector<KeyedLabel> captions;  // the buttons' among them
    // Labels the rows fill (the names): fitted and, when too long, shortened.
    std::vector<engine::Text*> filledLabels;
};

// Lays the screen out under a new canvas "DetailsCanvas" below `parent`; the rows carry their
// AnswerRowPanel, wired to their labels.
SummaryDetailsParts BuildSummaryDetailsLayout(engine::GameObject& parent);

}  // namespace Kestrova
