#pragma once
// The scene "StatisticsScene": the statistics screen's canvas, whose root shows and hides it
// (SceneActivator), and below it the object "StatisticsSceneController" carrying the screen's
// translations and the controller.

#include <string_view>

namespace engine {
class Scene;
}

namespace Kestrova {

inline constexpr std::string_view STATISTICS_CANVAS_NAME = "StatisticsCanvas";
inline constexpr std::string_view STATISTICS_CONTROLLER_OBJECT_NAME = "StatisticsSceneController";

// Registers the builder under "StatisticsScene".
void RegisterStatisticsScene();
void BuildStatisticsScene(engine::Scene& scene);

}  // namespace Kestrova
