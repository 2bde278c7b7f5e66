#pragma once
// The scene "SettingsScene": the settings screen's canvas, whose root shows and hides it
// (SceneActivator), and below it the object "SettingsSceneController" carrying the screen's
// translations, its language changer and the controller, with the counters and the
// question-type row on their widgets.

#include <string_view>

namespace engine {
class Scene;
}

namespace Kestrova {

inline constexpr std::string_view SETTINGS_CANVAS_NAME = "SettingsCanvas";
inline constexpr std::string_view SETTINGS_CONTROLLER_OBJECT_NAME = "SettingsSceneController";

// Registers the builder under "SettingsScene".
void RegisterSettingsScene();
void BuildSettingsScene(engine::Scene& scene);

}  // namespace Kestrova
