#pragma once
// The scene "GameScene": the game screen's canvas with its layout and dialogs, and the object
// "GameSceneController" carrying the controller with its helpers (quiz preparation, round
// timer, touch detector, translations). An event bus comes with the scene, for the timer.
#include <string_view>

namespace engine {
class Scene;
}

namespace Kestrova {

inline constexpr std::string_view GAME_CANVAS_NAME = "GameCanvas";
inline constexpr std::string_view GAME_CONTROLLER_OBJECT_NAME = "GameSceneController";

// Registers the builder under "GameScene".
void RegisterGameScene();
void BuildGameScene(engine::Scene& scene);

}  // namespace Kestrova
