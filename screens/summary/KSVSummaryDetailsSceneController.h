#pragma once
// The answer details ("SummaryDetailsScene"): every question of the finished game, five to a
// page, each row with the person, the verdict and the points; the page control steps through
// the pages and wraps around at both ends. Pages past the answers show the questions the game
// never reached. Opens on page 1 every time the summary shows it. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TranslationApplyScript;

namespace Kestrova {

class AnswerRowPanel;
class KSVGameState;

class KSVSummaryDetailsSceneController final : public engine::Component {
public:
    static constexpr std::string_view SceneName = "SummaryDetailsScene";
    static constexpr std::string_view loggerClassName = "Kestrova.KSVSummaryDetailsSceneController";
    static constexpr std::int32_t PERSON_NUMBER_TO_SHOW = 5;

    // The controller of the object this controller was created on; null when that object is
    // not there or not shown.
    static KSVSummaryDetailsSceneController* FindInstance();

    KSVSummaryDetailsSceneController();

    // Keeps the game and shows its first page.
    void ShowDetailsSummary(std::shared_ptr<const KSVGameState> gameState);
    // Previous / next page, wrapping around.
    void ButtonLeftClick();
    void ButtonRightClick();
    // Back to the summary (also the Back key), to the menus, or the menus and a new game of
    // the shown game's level.
    void ToLastScene();
    void ToMainMenu();
    void StartNewGame();

    // --- Fields, set with the screen ---
    engine::GameObject* userAnswerPanel = nullptr;
    engine::Text* counterPageText = nullptr;
    TranslationApplyScript* translator = nullptr;

    // --- State ---
    std::vector<AnswerRowPanel*> listAnswerRow;  // gathered from userAnswerPanel
    std::int32_t currentIndexList = 0;
    std::int32_t quizPageIndex = 0;
    std::int32_t quizPagesNumber = 0;
    std::int32_t quizLength = 0;
    std::int32_t userAnswerLength = 0;
    std::int32_t personNumberToShow = PERSON_NUMBER_TO_SHOW;
    std::shared_ptr<const KSVGameState> gameState;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void GatherRows();
    void ShowPage();
    void ApplyTranslator();

    static inline std::string objectName_;
};

}  // namespace Kestrova
