#pragma once
// The level selection screen ("CategoryScene"): the ten levels one row each with the player's
// record in each (LevelRowPanel), the number of unlocked levels out of all, and the page label
// with its arrows (ten levels make one page). Playable rows start their level game; locked
// rows whose level before is unlocked open the unlock level dialog, and a purchase there
// rebuilds the list. The list is built when the screen first runs; each load of a scene set
// that holds it starts it afresh. The top bar's chip shows the player's diamonds.
//
// testMode makes every level playable and resets the stored level progress each time the list
// is built. Fields are set up with the screen (CategoryScene.cpp); a missing one is skipped.
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEventListener.h"
#include "core/LevelType.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TranslationApplyScript;

namespace Kestrova {

class LevelRowPanel;

namespace Dialogs {
class KSVUnlockLevelDialogWindow;
}

class KSVCategorySceneController final : public engine::Component {
public:
    static constexpr std::string_view SceneName = "CategoryScene";
    static constexpr std::string_view loggerClassName = "Kestrova.KSVCategorySceneController";
    static constexpr std::int32_t LEVEL_NUMBER_TO_SHOW = 10;  // rows per page

    // The controller of the object this controller was created on; null when that object is
    // not there or not shown.
    static KSVCategorySceneController* FindInstance();

    KSVCategorySceneController();

    // Reads the level progress and shows the first page.
    void InitCategory();
    // Previous / next page, wrapping round.
    void ButtonLeftClick();
    void ButtonRightClick();
    // Back to the previous screen; also the Back key while the unlock dialog is closed (the
    // key closes an open dialog first).
    void ToLastScene();
    // Refills the screen's texts in the current language and relabels; also whenever the
    // screen becomes active.
    void OnLanguageChange();

    engine::GameObject* levelPanel = nullptr;
    engine::Text* categorySummaryText = nullptr;
    engine::Text* categoryResultSummaryText = nullptr;
    engine::Text* counterPageText = nullptr;
    TranslationApplyScript* translator = nullptr;                            // may be absent
    Dialogs::KSVUnlockLevelDialogWindow* unlockLevelDialogWindow = nullptr;  // may be absent
    bool testMode = false;
    // Look only: the player's diamonds in the top bar, refreshed with the list and whenever
    // the balance changes.
    engine::Text* diamondCounterText = nullptr;

    std::vector<LevelRowPanel*> listLevelRow;
    std::int32_t currentIndexList = 0;
    std::int32_t quizPageIndex = 0;
    std::int32_t quizPagesNumber = 0;
    std::int32_t levelNumbers = LEVEL_COUNT;
    std::int32_t unlockedLevelsNumber = 0;
    std::vector<LevelType> levelUnlockedList;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void ShowSummary();
    void ShowPage();
    void ShowDiamonds();
    void Relabel();

    GameEventListener diamondsListener_;
    bool started_ = false;

    static inline std::string objectName_;
};

}  // namespace Kestrova
