#pragma once
// The level selection screen's look on the 1080 x 1920 canvas, top to bottom: the top bar (back
// button, title, the player's diamonds in the chip), a header line with the unlocked count at
// the left and the captions of the three result columns, the ten level rows, and the page
// control. A row is a card-wide level button (level name, won/started, best answers, best
// points, a play mark) with the unlock button on top at its right (lock, diamond and price).
// The rows carry their LevelRowPanel, wired to their controls.
//
// Paths under the canvas "CategoryCanvas": TopBar/Row/{LeadingButton, Title,
// Trailing/DiamondChip/{Icon, Value}}, Header/{Summary/{Icon, Text}, WonAll, BestAnswers,
// BestPoints}, Levels/RowN (N from 1)/{LevelButton/{Level, WonAll, BestAnswers, BestPoints,
// Play}, UnlockButton/{Lock, Diamond, Price}}, PageControl/{PreviousButton, Page, NextButton}.

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Kestrova {

class LevelRowPanel;

inline constexpr int CATEGORY_ROW_COUNT = 10;

// A label with the translation key it shows (a LanguageKeyConstants name).
struct CategoryCaption {
    engine::Text* label = nullptr;
    std::string key;
};

struct CategorySceneParts {
    engine::Button* backButton = nullptr;
    CategoryCaption title;
    engine::Text* diamondsText = nullptr;
    engine::Text* summaryText = nullptr;
    std::vector<CategoryCaption> columnCaptions;  // won/started, best answers, best points

    engine::GameObject* levelPanel = nullptr;  // the rows' parent
    std::vector<LevelRowPanel*> rows;
    std::vector<engine::Text*> levelTexts;  // "Level: 1"
    std::vector<engine::Text*> valueTexts;  // the rows' numbers
    std::vector<engine::Text*> priceTexts;  // the unlock prices

    engine::Text* pageText = nullptr;
    engine::Button* previousButton = nullptr;
    engine::Button* nextButton = nullptr;
};

// Lays the screen out under `canvas` with English texts (the translations replace them).
CategorySceneParts BuildCategoryLayout(engine::GameObject& canvas);

}  // namespace Kestrova
