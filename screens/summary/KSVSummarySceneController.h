#pragma once
// The summary ("SummaryScene") after a game: the result as a headline - a crown for a game won
// with every answer correct (with the level message in a level game), a laurel for a plain win,
// a shield for a loss - the numbers of questions and answers, the points with their bonuses,
// and the ways on: the answer details, the next level (a level game whose next level is
// unlocked), a new game, the menus. A winner with at least 80 % correct answers who has not
// rated the game yet sees the rate panel under the summary, in a second scroll view.
//
// Whether the player has rated is the rating manager's to answer; it installs
// SetUserAlreadyRatedHook when it exists. Without it the rate panel stays away (outside the
// test switches). Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/LevelType.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Scrollbar;
class Text;
}  // namespace engine

class TranslationApplyScript;

namespace Kestrova {

class KSVGameState;

class KSVSummarySceneController final : public engine::Component {
public:
    static constexpr std::string_view SceneName = "SummaryScene";
    static constexpr std::string_view loggerClassName = "Kestrova.KSVSummarySceneController";
    // Share of correct answers (of all questions) from which a winner is asked to rate.
    static constexpr float RATE_MIN_CORRECT_SHARE = 0.8f;

    // True when the player has rated the game already. Empty: no rating manager.
    using UserAlreadyRatedHook = std::function<bool()>;
    static void SetUserAlreadyRatedHook(UserAlreadyRatedHook hook);

    // The controller of the object this controller was created on; null when that object is
    // not there or not shown.
    static KSVSummarySceneController* FindInstance();
    // The level a new game of this kind starts: the level of a level game, else
    // LEVEL_UNDEFINED (a free game).
    static LevelType LevelOf(const KSVGameState* gameState);

    // Fills the screen for a finished game and keeps it.
    void ShowSummary(std::shared_ptr<const KSVGameState> gameState);
    void ToMainMenu();
    void StartNewGame();
    void StartNextLevelGame();
    void ToDetailsSummary();

    // True while the rate view is up.
    bool isRateViewShown() const { return rateViewShown_; }

    // --- Fields, set with the screen ---
    engine::Image* normalWinnerImage = nullptr;
    engine::Image* crownWinnerImage = nullptr;
    engine::Image* shieldLoserImage = nullptr;
    engine::Text* normalWinnerText = nullptr;
    engine::Text* crownWinnerText = nullptr;
    engine::Text* shieldLoserText = nullptr;
    engine::Text* crownLevelWinnerText = nullptr;
    engine::Text* allQuestionsNumberText = nullptr;
    engine::Text* correctNumberText = nullptr;
    engine::Text* incorrectNumberText = nullptr;
    engine::Text* withoutAnswersNumberText = nullptr;
    engine::Text* pointsText = nullptr;
    engine::Text* bonusPointsText = nullptr;
    engine::Text* diamondsNumberText = nullptr;
    engine::Text* winnerBonusNumberText = nullptr;
    engine::Text* allPointsNumberText = nullptr;
    engine::Button* detailsButton = nullptr;
    engine::Button* nextLevelButton = nullptr;
    TranslationApplyScript* translator = nullptr;
    engine::Canvas* summaryCanvas = nullptr;
    engine::RectTransform* summaryPanel = nullptr;
    // Each scroll view: its object, the scrolled content inside its viewport (where the summary
    // panel goes) and its scrollbar.
    engine::GameObject* scrollPanelNormal = nullptr;
    engine::RectTransform* viewPortOfScrollViewNormal = nullptr;
    engine::Scrollbar* scrollbarNormalVertical = nullptr;
    engine::GameObject* scrollPanelRate = nullptr;
    engine::RectTransform* viewPortOfScrollViewRate = nullptr;
    engine::Scrollbar* scrollbarRateVertical = nullptr;
    engine::GameObject* ratePanel = nullptr;
    bool testNormalPanelAlwaysEnabled = false;
    bool testRatePanelsAlwaysEnabled = false;
    std::shared_ptr<const KSVGameState> gameState;

protected:
    void Awake() override;
    void OnEnable() override;
    // The Back key; the T key while a test switch is set.
    void Update() override;

private:
    void ShowHeadline(bool isLevelGame);
    bool WantsRateView() const;
    void ShowNextLevelButton(bool isLevelGame);
    void FillNumbers();
    void ShowLevelMessage();
    void ShowNormalView();
    void ShowRateView();
    // Moves the summary panel to the top of a scroll view's content.
    void MoveSummaryPanelInto(engine::RectTransform* content);
    void ApplyTranslator();

    bool rateViewShown_ = false;
    static inline std::string objectName_;
};

}  // namespace Kestrova
