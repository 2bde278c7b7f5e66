#pragma once
// The scene "GalleryScene": the gallery's canvas, whose root shows and hides it
// (SceneActivator), with the copyright dialog on top, and below it the object
// "GallerySceneController" carrying the screen's translations, the controller and the
// gallery's worker-thread helper.

#include <string_view>

namespace engine {
class Scene;
}

namespace Kestrova {

inline constexpr std::string_view GALLERY_CONTROLLER_OBJECT_NAME = "GallerySceneController";

// Registers the builder under "GalleryScene".
void RegisterGalleryScene();
void BuildGalleryScene(engine::Scene& scene);

}  // namespace Kestrova
