#include "app/SceneRegistry.h"

#include <chrono>
#include <memory>
#include <utility>

#include "app/CommandLine.h"
#include "core/ChallengeLink.h"
#include "core/KSVGameSceneSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/testing/DemoScene.h"
#include "engine/testing/HeadlessDriver.h"
#include "game/GameStart.h"
#include "look/WidgetGallery.h"
#include "menus/ChallengeOpener.h"
#include "menus/MainMenuScene.h"
#include "menus/about/AboutScene.h"
#include "menus/controls/ControlSound.h"
#include "menus/moregames/MoreGamesScene.h"
#include "menus/privacy/PrivacyPolicyScene.h"
#include "menus/settings/SettingsScene.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/LoadingScene.h"
#include "screens/ScreenScenes.h"
#include "services/adverts/InstallAdverts.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/consent/ConsentServices.h"
#include "services/daily/DailyServices.h"
#include "services/device/PlatformHelper.h"
#include "services/journal/JournalServices.h"
#include "services/leaderboards/LeaderboardManager.h"
#include "services/rating/RatingServices.h"
#include "services/reports/ReportServices.h"

namespace Kestrova::App {

void RegisterScenes(std::string_view languageCode, bool withAdverts) {
    engine::testing::RegisterDemoScene();
    Look::RegisterWidgetGallery(languageCode.empty() ? "en" : languageCode);
    RegisterMainMenuScene();
    RegisterScreenScenes();
    // In place of their stand-ins.
    RegisterSettingsScene();
    RegisterAboutScene();
    RegisterMoreGamesScene();
    RegisterPrivacyPolicyScene();
    // Managers no screen carries, placed with the first scene.
    InstallControlSounds();
    InstallDeviceHelpers();
    // The rating dialog is added to the menu before the consent dialog, which lies over it.
    InstallRatingServices();
    InstallConsentServices();
    Utils::InstallAnalytics();
    Utils::InstallLeaderboards();
    InstallJournalServices();
    InstallReportServices();
    InstallDailyServices();
    if (withAdverts) {
        InstallAdverts();
    }
}

namespace {

// A challenge link that reads whole; read again where needed (it is pure and cheap).
bool PlaysChallenge(const Options& options) {
    return !options.challenge.empty() && ChallengeLink::Read(options.challenge).has_value();
}

// The game screens first, with the settings kept across the loads until the game screen
// takes them.
void LoadGameScenesFirst() {
    LoadingSceneSetup setup = DefaultLoadingSceneSetup();
    setup.initialScenesNames.clear();
    for (std::string_view name : KSVSceneLoadingHelper::GameSceneNames()) {
        setup.initialScenesNames.emplace_back(name);
    }
    RegisterLoadingScene(std::move(setup));
}

}  // namespace

std::string FirstSceneName(const Options& options) {
    if (!options.scene.empty()) {
        return options.scene;
    }
    return std::string(options.game.empty() && !PlaysChallenge(options)
                           ? KSVSceneLoadingHelper::MAIN_MENU_SCENE
                           : KSVSceneLoadingHelper::GAME_SCENE);
}

bool StartFirstScreen(const Options& options) {
    if (!options.scene.empty()) {
        if (!engine::SceneManager::IsRegistered(options.scene)) {
            engine::Debug::LogError(
                engine::Format("kestrova: no scene named '{0}'", options.scene));
            return false;
        }
        engine::SceneManager::LoadScene(options.scene);
        return true;
    }
    if (!options.game.empty()) {
        const auto request = GameStart::Parse(options.game);
        if (!request) {
            engine::Debug::LogError(engine::Format(
                "kestrova: '--game {0}' is not 'free' or 'level 1'..'level 10'", options.game));
            return false;
        }
        LoadGameScenesFirst();
        GameStart::CreateGameSettings(*request);
    } else if (!options.challenge.empty()) {
        // A refused link leaves the main menu to say so.
        if (std::shared_ptr<const Challenge> challenge = ChallengeOpener::Read(options.challenge)) {
            LoadGameScenesFirst();
            KSVGameSceneSettings& settings =
                GameStart::CreateGameSettings(GameStart::Request::Free());
            settings.variant = GameVariant::CHALLENGE;
            settings.seed = challenge->seed;
            settings.challenge = std::move(challenge);
        }
    }
    engine::SceneManager::LoadScene(LOADING_SCENE_NAME);
    return true;
}

bool FirstSceneShown(const Options& options) {
    const engine::Scene* scene = engine::SceneManager::GetSceneByName(FirstSceneName(options));
    return scene != nullptr && scene->isLoaded() && engine::SceneManager::GetActiveScene() == scene;
}

bool WaitForFirstScene(engine::testing::HeadlessDriver& driver, const Options& options,
                       int maxFrames) {
    // Loading waits on worker threads in real time while the frames run on the virtual clock
    // as fast as they can, so on a busy machine the frames alone would give up too soon.
    constexpr auto REAL_TIME_ALLOWED = std::chrono::seconds(30);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0;
         frame < maxFrames || std::chrono::steady_clock::now() - start < REAL_TIME_ALLOWED;
         ++frame) {
        if (FirstSceneShown(options)) {
            return true;
        }
        driver.Step();
    }
    return false;
}

}  // namespace Kestrova::App
