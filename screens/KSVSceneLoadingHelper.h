#pragma once
// The one place that knows the screens by name and how they are grouped: loads the menu set or
// the game set through the scene loader, starts free and level games by handing a fresh
// "GameSettings" object to the game screen, and switches among loaded screens. Every operation
// looks the scene loader up anew; without one it logs and does nothing.
//
// The single instance lives in the first scene and survives scene changes; while it lives it is
// the game screen's way back to the menus (GameScreenHooks). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Challenge.h"
#include "core/GameType.h"
#include "core/GameVariant.h"
#include "core/LevelType.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "screens/SceneConfig.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Kestrova {

class KSVSceneLoadingHelper final : public engine::Component,
                                    public engine::SingleInstance<KSVSceneLoadingHelper> {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.KSVSceneLoadingHelper";
    static constexpr std::string_view OBJECT_NAME = "KSVSceneLoadingHelper";

    static constexpr std::string_view MAIN_MENU_SCENE = "MainMenuScene";
    static constexpr std::string_view CATEGORY_SCENE = "CategoryScene";
    static constexpr std::string_view SETTINGS_SCENE = "SettingsScene";
    static constexpr std::string_view STATISTICS_SCENE = "StatisticsScene";
    static constexpr std::string_view ABOUT_SCENE = "AboutScene";
    static constexpr std::string_view GALLERY_SCENE = "GalleryScene";
    static constexpr std::string_view PRIVACY_POLICY_SCENE = "PrivacyPolicyScene";
    static constexpr std::string_view MORE_GAMES_SCENE = "MoreGamesScene";
    static constexpr std::string_view GAME_SCENE = "GameScene";
    static constexpr std::string_view SUMMARY_SCENE = "SummaryScene";
    static constexpr std::string_view SUMMARY_DETAILS_SCENE = "SummaryDetailsScene";

    // The two scene sets, in load order; the game set's first entry carries the settings.
    static std::vector<std::string_view> MenuSceneNames();
    static std::vector<std::string_view> GameSceneNames();
    static std::vector<SceneConfig> MenuScenes();
    static std::vector<SceneConfig> GameScenes(engine::GameObject* gameSettings);

    // Starts a free game the way the main menu does (its LoadGameScene); false when there is
    // no main menu to ask. Installed by the main menu.
    using MainMenuGameStarter = std::function<bool()>;
    static void SetMainMenuGameStarter(MainMenuGameStarter starter);

    // --- Loads ---
    static void LoadMenuScenes();
    // The menu set, then a level game of `level`, or a free game for LEVEL_UNDEFINED.
    static void LoadMenuScenesAndCreateNewGame(LevelType level);
    static void LoadGameScenesAndStartSinglePlayerNormalGame();
    static void LoadGameScenesAndStartSinglePlayerLevelGame(LevelType level);
    // A review game of the persons (in the order asked) or the daily game of the seed.
    static void LoadGameScenesAndStartVariantGame(GameVariant variant,
                                                  std::vector<std::int32_t> personIds,
                                                  std::uint64_t seed);
    // A friend's challenge: its questions in its order, on its rules.
    static void LoadGameScenesAndStartChallenge(std::shared_ptr<const Challenge> challenge);
    // A new root object "GameSettings" in the active scene for a single-player game; earlier
    // ones go first, so the game screen finds only this one.
    static engine::GameObject& CreateGameSettings(GameType gameType, LevelType level);

    // --- Switches among loaded screens ---
    static void ToMainMenu();
    static void ToCategoryScene();
    static void ToSettingsMenu();
    static void ToStatsScene();
    static void ToAboutScene();
    static void ToSummaryScene();
    static void ToDetailsSummaryScene();
    static void ToGalleryScene();
    static void ToMoreGamesScene();
    static void ToPrivacyPolicyScene();
    static void ToLastScene();
    static void SwitchTo(std::string_view sceneName);

    // The Back key: the back button's click actions, or quitting when there is no button.
    static void OnEscPressed(engine::Button* backButton);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Kestrova
