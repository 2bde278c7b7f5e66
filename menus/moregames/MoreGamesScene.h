#pragma once
// The scene "MoreGamesScene": the more-games screen's canvas below its root (SceneActivator),
// a MoreGamesRowPanel on each row, and the object "MoreGamesSceneController" with the screen's
// translations and the controller.

#include <string_view>

namespace engine {
class Scene;
}

namespace Kestrova {

inline constexpr std::string_view MORE_GAMES_CANVAS_NAME = "MoreGamesCanvas";
inline constexpr std::string_view MORE_GAMES_CONTROLLER_OBJECT_NAME = "MoreGamesSceneController";

// Registers the builder under "MoreGamesScene" and gives the main menu its way to show the
// list once it has switched to the screen.
void RegisterMoreGamesScene();
void BuildMoreGamesScene(engine::Scene& scene);

}  // namespace Kestrova
