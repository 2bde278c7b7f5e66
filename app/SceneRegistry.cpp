#include "app/SceneRegistry.h"

#include "app/CommandLine.h"
#include "core/GameScene.h"
#include "core/GameStart.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/testing/DemoScene.h"
#include "look/WidgetGallery.h"

namespace Kestrova::App {

namespace {
constexpr std::string_view kGameSceneName = "GameScene";
}  // namespace

void RegisterScenes(std::string_view languageCode) {
    engine::testing::RegisterDemoScene();
    Look::RegisterWidgetGallery(languageCode.empty() ? "en" : languageCode);
    RegisterGameScene();
}

std::string FirstSceneName(const Options& options) {
    return options.scene.empty() ? std::string(kGameSceneName) : options.scene;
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
    const auto request = GameStart::Parse(options.game);
    if (!request) {
        engine::Debug::LogError(engine::Format(
            "kestrova: '--game {0}' is not 'free' or 'level 1'..'level 10'", options.game));
        return false;
    }
    GameStart::StartGame(*request);
    return true;
}

}  // namespace Kestrova::App
