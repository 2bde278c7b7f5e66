#pragma once
// The scenes "SummaryScene" and "SummaryDetailsScene": each a screen root for the scene loader
// with the screen's canvas and the object carrying its controller and translations.
// Registering them also hands the summary screen the finished game that the game-over dialog
// passes to the scene loader.

#include <string_view>

namespace engine {
class Scene;
}

namespace Kestrova {

inline constexpr std::string_view SUMMARY_CONTROLLER_OBJECT_NAME = "SummarySceneController";
inline constexpr std::string_view SUMMARY_DETAILS_CONTROLLER_OBJECT_NAME =
    "SummaryDetailsSceneController";

// Registers both builders and installs the summary as the loader's summary receiver.
void RegisterSummaryScenes();
void BuildSummaryScene(engine::Scene& scene);
void BuildSummaryDetailsScene(engine::Scene& scene);

}  // namespace Kestrova
