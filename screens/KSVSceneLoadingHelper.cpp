/*
 * Turns each navigation request into a call on the scene loader, either a load of a whole set of
 * scenes or a switch to one name. Game starts meet in LoadGameScenes, which creates a settings
 * object, lets the caller fill it in and attaches it to the first config of the game set; that
 * object carries the choice of game to the game screen. The operations are static and need no
 * instance; the component's life only decides how long the two menu hooks stay installed.
 */
#include "screens/KSVSceneLoadingHelper.h"

#include <string>
#include <utility>

#include "core/GameMode.h"
#include "core/KSVGameSceneSettings.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Button.h"
#include "game/GameScreenHooks.h"
#include "screens/KSVSceneLoader.h"

namespace Kestrova {

namespace {

using engine::Debug;
using engine::Format;

// Empty until the main menu installs a starter, so callers test it before the call. Being a
// function-local static, it is built on first use.
KSVSceneLoadingHelper::MainMenuGameStarter& GameStarter() {
    static KSVSceneLoadingHelper::MainMenuGameStarter starter;
    return starter;
}

// Callers must test the result for null, but need not log: the warning here already names the
// operation.
KSVSceneLoader* Loader(std::string_view operation) {
    KSVSceneLoader* loader = KSVSceneLoader::FindInstance();
    if (loader == nullptr) {
        Debug::LogWarning(Format("{0}: {1}: there is no scene loader",
                                 KSVSceneLoadingHelper::loggerClassName, operation));
    }
    return loader;
}

// Keeps the order of the names, which matters because the loader shows the first entry. Each
// config owns a copy of its name and carries no object yet.
std::vector<SceneConfig> ConfigsOf(const std::vector<std::string_view>& names) {
    std::vector<SceneConfig> configs;
    for (std::string_view name : names) {
        configs.push_back({std::string(name), {}});
    }
    return configs;
}

// The common path of every game start. The fill callback runs at most once and before this
// function returns, so callers may capture their own parameters by reference and move out of them.
void LoadGameScenes(GameType gameType, LevelType level,
                    const std::function<void(KSVGameSceneSettings&)>& fill = nullptr) {
    KSVSceneLoader* loader = Loader("LoadGameScenes");
    if (loader == nullptr) {
        return;
    }
    // The loader would refuse the load; the running load's settings object must stay as it is.
    if (loader->isLoading()) {
        Debug::LogWarning(
            Format("{0}: LoadGameScenes: a load is running; the game start is refused",
                   KSVSceneLoadingHelper::loggerClassName));
        return;
    }
    engine::GameObject& settings = KSVSceneLoadingHelper::CreateGameSettings(gameType, level);
    if (fill) {
        fill(*settings.GetComponent<KSVGameSceneSettings>());
    }
    // The settings are complete before the load is asked for, so no scene of the set can see them
    // half filled.
    loader->LoadScenes(KSVSceneLoadingHelper::GameScenes(&settings));
}

}  // namespace

std::vector<std::string_view> KSVSceneLoadingHelper::MenuSceneNames() {
    return {MAIN_MENU_SCENE, CATEGORY_SCENE, SETTINGS_SCENE,       STATISTICS_SCENE,
            ABOUT_SCENE,     GALLERY_SCENE,  PRIVACY_POLICY_SCENE, MORE_GAMES_SCENE};
}

// Only the category and statistics screens are in both sets. While the game set is loaded, a
// switch to the main menu or the settings is therefore ignored by the loader.
std::vector<std::string_view> KSVSceneLoadingHelper::GameSceneNames() {
    return {GAME_SCENE, CATEGORY_SCENE, SUMMARY_SCENE, SUMMARY_DETAILS_SCENE, STATISTICS_SCENE};
}

std::vector<SceneConfig> KSVSceneLoadingHelper::MenuScenes() {
    return ConfigsOf(MenuSceneNames());
}

std::vector<SceneConfig> KSVSceneLoadingHelper::GameScenes(engine::GameObject* gameSettings) {
    std::vector<SceneConfig> configs = ConfigsOf(GameSceneNames());
    configs.front().Param = gameSettings;
    return configs;
}

void KSVSceneLoadingHelper::SetMainMenuGameStarter(MainMenuGameStarter starter) {
    GameStarter() = std::move(starter);
}

void KSVSceneLoadingHelper::Awake() {
    if (!ClaimSingleInstance(*this)) {
        return;
    }
    GameScreenHooks& hooks = GameScreenHooks::Current();
    hooks.loadMenuScenes = &LoadMenuScenes;
    hooks.loadMenuScenesAndCreateNewGame = &LoadMenuScenesAndCreateNewGame;
}

void KSVSceneLoadingHelper::OnDestroy() {
    // A duplicate that lost the claim in Awake must not clear the hooks, which belong to the
    // living instance.
    if (GetInstance() != this) {
        return;
    }
    GameScreenHooks& hooks = GameScreenHooks::Current();
    hooks.loadMenuScenes = {};
    hooks.loadMenuScenesAndCreateNewGame = {};
    ReleaseSingleInstance(*this);
}

void KSVSceneLoadingHelper::LoadMenuScenes() {
    if (KSVSceneLoader* loader = Loader("LoadMenuScenes")) {
        loader->LoadScenes(MenuScenes());
    }
}

void KSVSceneLoadingHelper::LoadMenuScenesAndCreateNewGame(LevelType level) {
    KSVSceneLoader* loader = Loader("LoadMenuScenesAndCreateNewGame");
    if (loader == nullptr) {
        return;
    }
    // The handler runs after this function has returned, so the level is captured by value. It
    // starts a second load, which LoadGameScenes refuses while the loader still reports one; the
    // loader has to be done loading by the time it calls the handler.
    loader->LoadScenes(MenuScenes(), [level] {
        if (level != LevelType::LEVEL_UNDEFINED) {
            LoadGameScenesAndStartSinglePlayerLevelGame(level);
            return;
        }
        const MainMenuGameStarter& starter = GameStarter();
        // The empty test comes first because calling an empty std::function throws. A starter that
        // returns false also leads to the direct start below.
        if (!starter || !starter()) {
            // No main menu to start it: the free game starts all the same.
            LoadGameScenesAndStartSinglePlayerNormalGame();
        }
    });
}

void KSVSceneLoadingHelper::LoadGameScenesAndStartSinglePlayerNormalGame() {
    LoadGameScenes(GameType::NORMAL_FREE_GAME, LevelType::LEVEL_UNDEFINED);
}

void KSVSceneLoadingHelper::LoadGameScenesAndStartSinglePlayerLevelGame(LevelType level) {
    LoadGameScenes(GameType::LEVEL_GAME, level);
}

void KSVSceneLoadingHelper::LoadGameScenesAndStartVariantGame(GameVariant variant,
                                                              std::vector<std::int32_t> personIds,
                                                              std::uint64_t seed) {
    // Review and daily games are free games underneath; only the variant, the persons and the seed
    // set them apart.
    LoadGameScenes(GameType::NORMAL_FREE_GAME, LevelType::LEVEL_UNDEFINED,
                   [&](KSVGameSceneSettings& settings) {
                       settings.variant = variant;
                       settings.personIds = std::move(personIds);
                       settings.seed = seed;
                   });
}

void KSVSceneLoadingHelper::LoadGameScenesAndStartChallenge(
    std::shared_ptr<const Challenge> challenge) {
    LoadGameScenes(GameType::NORMAL_FREE_GAME, LevelType::LEVEL_UNDEFINED,
                   [&](KSVGameSceneSettings& settings) {
                       settings.variant = GameVariant::CHALLENGE;
                       // The seed is read before the pointer is moved away on the next line, which
                       // leaves it null. The challenge must not be null here.
                       settings.seed = challenge->seed;
                       settings.challenge = std::move(challenge);
                   });
}

engine::GameObject& KSVSceneLoadingHelper::CreateGameSettings(GameType gameType, LevelType level) {
    // Loops because several objects may bear the name. It relies on a destroyed object dropping
    // out of the name lookup at once, or the same one would be found again without end.
    while (engine::GameObject* earlier =
               engine::FindObjectByName(KSVGameSceneSettings::OBJECT_NAME)) {
        engine::Destroy(*earlier);
    }
    engine::GameObject& object =
        engine::GameObject::Create(std::string(KSVGameSceneSettings::OBJECT_NAME));
    auto& settings = object.AddComponent<KSVGameSceneSettings>();
    settings.SetGameMode(GameMode::SINGLE_PLAYER);
    settings.SetGameType(gameType);
    settings.SetLevel(level);
    return object;
}

void KSVSceneLoadingHelper::SwitchTo(std::string_view sceneName) {
    if (KSVSceneLoader* loader = Loader("SwitchTo")) {
        loader->SwitchToScene(sceneName);
    }
}

void KSVSceneLoadingHelper::ToMainMenu() {
    SwitchTo(MAIN_MENU_SCENE);
}

void KSVSceneLoadingHelper::ToCategoryScene() {
    SwitchTo(CATEGORY_SCENE);
}

void KSVSceneLoadingHelper::ToSettingsMenu() {
    SwitchTo(SETTINGS_SCENE);
}

void KSVSceneLoadingHelper::ToStatsScene() {
    SwitchTo(STATISTICS_SCENE);
}

void KSVSceneLoadingHelper::ToAboutScene() {
    SwitchTo(ABOUT_SCENE);
}

// The two summary screens belong to the game set alone, so this switch and the next one take
// effect only after a game load.
void KSVSceneLoadingHelper::ToSummaryScene() {
    SwitchTo(SUMMARY_SCENE);
}

void KSVSceneLoadingHelper::ToDetailsSummaryScene() {
    SwitchTo(SUMMARY_DETAILS_SCENE);
}

void KSVSceneLoadingHelper::ToGalleryScene() {
    SwitchTo(GALLERY_SCENE);
}

void KSVSceneLoadingHelper::ToMoreGamesScene() {
    SwitchTo(MORE_GAMES_SCENE);
}

void KSVSceneLoadingHelper::ToPrivacyPolicyScene() {
    SwitchTo(PRIVACY_POLICY_SCENE);
}

void KSVSceneLoadingHelper::ToLastScene() {
    if (KSVSceneLoader* loader = Loader("ToLastScene")) {
        loader->SwitchToLastScene();
    }
}

void KSVSceneLoadingHelper::OnEscPressed(engine::Button* backButton) {
    // Invoking the button's own click event keeps the Back key and a tap on the button on the same
    // path.
    if (backButton != nullptr) {
        backButton->onClick().Invoke();
        return;
    }
    engine::Application::Quit();
}

}  // namespace Kestrova
