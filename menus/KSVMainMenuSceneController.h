#pragma once
// The home screen's controller: one operation per menu button, the first-run prompts (rating,
// consent) and the banner, relabelling whenever the screen is shown, and quitting on the Back
// key without a question. Calls into services that are built later go through MainMenuHooks.
// Lives as long as the menu scene set is loaded. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class TranslationApplyScript;

namespace Kestrova {

class KSVSceneLoader;

class KSVMainMenuSceneController final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.KSVMainMenuSceneController";
    static constexpr std::string_view SceneName = "MainMenuScene";
    static constexpr float BANNER_DELAY_SECONDS = 3.f;
    // Fewer missed persons than this and the review button stays hidden.
    static constexpr std::size_t MIN_REVIEW_PERSONS = 4;

    // The controller of the recorded scene object; null when that object is not loaded (or its
    // screen is hidden).
    static KSVMainMenuSceneController* FindInstance();

    // Relabels the screen through its translator.
    void OnLanguageChange();

    // --- Button operations ---
    void GoToGameScene();
    void LoadGameScene();
    void GoToCategoryScene();
    void GoToSettingsScene();
    void GoToStatsScene();
    void GoToAboutScene();
    void GoToGalleryScene();
    void GoToMoreGamesScene();
    void GoToLeaderBoards();
    void GoToMoreGames();
    // A review game of the recently missed persons (the button shows only with enough).
    void GoToReview();
    // Today's daily game, or the dialog that it was played (streak, result, copy).
    void GoToDaily();

    // --- Fields, set with the screen ---
    engine::WeakRef<KSVSceneLoader> sceneLoader;  // found when the menu first runs
    engine::Button* moreGamesButton = nullptr;
    TranslationApplyScript* translator = nullptr;
    engine::Text* diamondsText = nullptr;  // the diamond chip's count, shown fresh each time
    engine::GameObject* reviewButton = nullptr;
    engine::GameObject* dailyStreakBadge = nullptr;  // shown while a streak runs
    engine::Text* dailyStreakText = nullptr;
    // Lays the review and daily buttons out side by side, or the daily one alone.
    std::function<void(bool reviewShown)> arrangeVariantRow;
    engine::GameObject* dialogParent = nullptr;  // the canvas the daily dialog lies on

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void StartBanner();
    void ShowDiamonds();
    // The review button's visibility and the daily streak, fresh each time the menu shows.
    void ShowVariantEntries();
    void ShowDailyPlayedDialog(const std::string& shareText, std::int32_t streak,
                               const std::string& result);

    static inline std::string objectName;
};

}  // namespace Kestrova
