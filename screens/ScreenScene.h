#pragma once
// How a screen scene is laid out for the scene loader: one root object named after the scene
// carries the SceneActivator, and the screen's whole content hangs below its direct children.

#include <string>

#include "engine/core/SceneManager.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Kestrova {

// The scene's content root (named after the scene) with its SceneActivator.
engine::GameObject& MakeScreenRoot(engine::Scene& scene);

// Registers `name` with a builder whose root objects end up below a content root, for screens
// built by a builder that knows nothing of the loader (the game screen).
void RegisterScreenScene(std::string name, engine::SceneBuilder builder);

}  // namespace Kestrova
