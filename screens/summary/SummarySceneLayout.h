#pragma once
// The summary screen's controls on the 1080 x 1920 canvas, top to bottom: the top bar (menu
// button, title), the scroll area with the summary panel - the headline card (crown, laurel or
// shield over the headline), the counts card and the points card - and, in the rate view, the
// rate panel under it; then the bottom bar: details and main menu, new game and next level.
// Built from the look's theme and widgets; the scene builder wires them to the controller.
//
// Paths under the canvas "SummaryCanvas": TopBar/Row/{LeadingButton, Title},
// NormalScroll/Content/SummaryPanel/{Headline/{Crown, Laurel, Shield, CrownText, CrownLevelText,
// NormalText, ShieldText}, Counts/<Row>/{Label, Value}, Points/<Row>/{Label, Value}},
// NormalScrollbar, RateScroll/Content/RatePanel/{Heading, Stars/StarN, AcceptButton},
// RateScrollbar, BottomBar/{DetailsButton, MainMenuButton, GameButtons/{NewGameButton,
// NextLevelButton, ChallengeButton}}. The summary panel moves between the two scroll views'
// contents.

#include <string>
#include <vector>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Scrollbar;
class Text;
}  // namespace engine

namespace Kestrova {

// A label with the translation key it shows (a LanguageKeyConstants name) and the size group
// it shares a font size with (0: its own size).
struct KeyedLabel {
    engine::Text* label = nullptr;
    std::string key;
    int sizeGroup = 0;
};

// Size groups of the summary screens' labels.
inline constexpr int ROW_CAPTION_SIZE_GROUP = 1;
inline constexpr int SUB_ROW_CAPTION_SIZE_GROUP = 2;
inline constexpr int BUTTON_SIZE_GROUP = 3;

struct SummarySceneParts {
    engine::Canvas* canvas = nullptr;
    engine::Button* menuButton = nullptr;

    engine::RectTransform* summaryPanel = nullptr;
    engine::Image* crownImage = nullptr;
    engine::Image* laurelImage = nullptr;
    engine::Image* shieldImage = nullptr;
    engine::Text* crownText = nullptr;
    engine::Text* crownLevelText = nullptr;
    engine::Text* normalText = nullptr;
    engine::Text* shieldText = nullptr;
    engine::Text* allQuestionsNumber = nullptr;
    engine::Text* correctNumber = nullptr;
    engine::Text* incorrectNumber = nullptr;
    engine::Text* withoutAnswersNumber = nullptr;
    engine::Text* points = nullptr;
    engine::Text* bonusPoints = nullptr;
    engine::Text* diamondsBonus = nullptr;
    engine::Text* winnerBonus = nullptr;
    engine::Text* allPoints = nullptr;

    engine::GameObject* normalScroll = nullptr;
    engine::RectTransform* normalContent = nullptr;
    engine::Scrollbar* normalScrollbar = nullptr;
    engine::GameObject* rateScroll = nullptr;
    engine::RectTransform* rateContent = nullptr;
    engine::Scrollbar* rateScrollbar = nullptr;

    // The rate panel's parts for the rating manager: the heading, the star buttons (each
    // with an "Empty" and a "Filled" icon, the empty one shown) and the accept button.
    engine::GameObject* ratePanel = nullptr;
    engine::Text* rateHeading = nullptr;
    std::vector<engine::Button*> rateStars;
    engine::Button* rateAcceptButton = nullptr;

    engine::Button* detailsButton = nullptr;
    engine::Button* mainMenuButton = nullptr;
    engine::Button* newGameButton = nullptr;
    engine::Button* nextLevelButton = nullptr;
    // Hidden until ChallengeSummary shows it; its text is set there, not translated by key.
    engine::Button* challengeButton = nullptr;
    engine::Text* challengeLabel = nullptr;

    // Every label with a fixed caption, the buttons' among them.
    std::vector<KeyedLabel> captions;
};

// Lays the screen out under a new canvas "SummaryCanvas" below `parent`, with the English
// captions in place.
SummarySceneParts BuildSummaryLayout(engine::GameObject& parent);

}  // namespace Kestrova
