#pragma once
// The scene "AboutScene": the about screen's canvas below its root (SceneActivator), and the
// object "AboutSceneController" with the screen's translations and the controller.

#include <string_view>

namespace engine {
class Scene;
}

namespace Kestrova {

inline constexpr std::string_view ABOUT_CANVAS_NAME = "AboutCanvas";
inline constexpr std::string_view ABOUT_CONTROLLER_OBJECT_NAME = "AboutSceneController";

// Registers the builder under "AboutScene".
void RegisterAboutScene();
void BuildAboutScene(engine::Scene& scene);

}  // namespace Kestrova
