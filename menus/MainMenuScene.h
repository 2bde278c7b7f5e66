#pragma once
// The scene "MainMenuScene", the home screen: the emblem and the game's name over the night
// background, and in the thumb's reach the big Play button, the levels, the review and daily
// games side by side (daily alone while there is nothing to review), four tiles (gallery,
// statistics, leaderboards, about) and the more-games link; settings and the diamond chip sit
// in the top bar. The object "MainMenuSceneController" carries the controller and translations.

#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Kestrova {

inline constexpr std::string_view MAIN_MENU_CANVAS_NAME = "MainMenuCanvas";
inline constexpr std::string_view MAIN_MENU_CONTROLLER_OBJECT_NAME = "MainMenuSceneController";

// Registers the builder under "MainMenuScene" (laid out for the scene loader) and lets
// navigation start free games through the menu.
void RegisterMainMenuScene();
void BuildMainMenuScene(engine::Scene& scene);

// The menu's canvas in a built scene (its components may still sleep), for services that add
// their dialogs to the menu; null in a scene that is not "MainMenuScene".
engine::GameObject* FindMainMenuCanvas(const engine::Scene& scene);

}  // namespace Kestrova
