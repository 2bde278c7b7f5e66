#include "screens/PlaceholderScenes.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "look/Elements.h"
#include "look/WidgetsBars.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/PlaceholderSceneController.h"
#include "screens/ScreenScene.h"

namespace Kestrova {

namespace {

using Nav = KSVSceneLoadingHelper;

const std::array<PlaceholderScreen, 6> SCREENS{{
    {Nav::SETTINGS_SCENE, "SETTINGS_KEY", "Settings", &Nav::ToLastScene},
    {Nav::STATISTICS_SCENE, "STATS_TITLE", "Statistics", &Nav::ToLastScene},
    {Nav::ABOUT_SCENE, "ABOUT_KEY", "About", &Nav::ToLastScene},
    {Nav::GALLERY_SCENE, "GALLERY_UNLOCKED", "Gallery", &Nav::ToLastScene},
    {Nav::PRIVACY_POLICY_SCENE, "PRIVATE_POLICY_TITLE_KEY", "Privacy", &Nav::ToSettingsMenu},
    {Nav::MORE_GAMES_SCENE, "MORE_GAMES__KEY", "More Games", &Nav::ToLastScene},
}};

}  // namespace

std::span<const PlaceholderScreen> PlaceholderScreens() {
    return SCREENS;
}

void RegisterPlaceholderScenes() {
    for (const PlaceholderScreen& screen : SCREENS) {
        if (engine::SceneManager::IsRegistered(screen.sceneName)) {
            continue;  // the real screen is there already
        }
        // The builder runs after this loop has ended. The captured reference still holds then,
        // because it names an element of the static table and not a local copy.
        RegisterScreenScene(std::string(screen.sceneName), [&screen](engine::Scene& scene) {
            BuildPlaceholderScene(scene, screen);
        });
    }
}

void BuildPlaceholderScene(engine::Scene& scene, const PlaceholderScreen& screen) {
    engine::GameObject& canvas = Look::MakeScreenCanvas(scene, "Canvas");
    Look::MakeScreenBackground(canvas);
    Look::TopBarParts bar = Look::MakeTopBar(canvas, "TopBar", std::string(screen.titleDefault));
    bar.leading.button->onClick().AddListener(screen.back);

    // A second root beside the canvas. RegisterScreenScene moves both below the content root once
    // this builder returns, which is how the controller finds the SceneActivator among its parents
    // and rests while the screen is hidden.
    engine::GameObject& host = scene.CreateRoot("Controller");
    auto& translator = host.AddComponent<TranslationApplyScript>();
    KeyText title;
    title.Key = std::string(screen.titleKey);
    title.Target = bar.title;
    title.SizeIgnore = true;
    translator.translationTargets.push_back(std::move(title));
    auto& controller = host.AddComponent<PlaceholderSceneController>();
    controller.backButton = bar.leading.button;
    controller.translator = &translator;
}

}  // namespace Kestrova
