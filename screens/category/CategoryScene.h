#pragma once
// The scene "CategoryScene": the level selection screen's canvas, whose root shows and hides
// it (SceneActivator), with the screen's own event bus, the unlock level dialog over the list,
// and the objects "CategorySceneController" (translations and controller) and
// "UnlockLevelDialogWindow" (the dialog's controller) below the canvas.

#include <string_view>

namespace engine {
class Scene;
}

namespace Kestrova {

inline constexpr std::string_view CATEGORY_CANVAS_NAME = "CategoryCanvas";
inline constexpr std::string_view CATEGORY_CONTROLLER_OBJECT_NAME = "CategorySceneController";
inline constexpr std::string_view UNLOCK_DIALOG_WINDOW_OBJECT_NAME = "UnlockLevelDialogWindow";

// Registers the builder under "CategoryScene".
void RegisterCategoryScene();
void BuildCategoryScene(engine::Scene& scene);

}  // namespace Kestrova
