/*
 * Wraps a screen's builder so that its scene ends up with a single root, named after the scene and
 * carrying the SceneActivator. At each build the content root is made first, then the wrapped
 * builder adds its own roots, and these are moved below the content root at the end.
 */
#include "screens/ScreenScene.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "screens/SceneActivator.h"

namespace Kestrova {

engine::GameObject& MakeScreenRoot(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateRoot(scene.name());
    root.AddComponent<SceneActivator>();
    return root;
}

void RegisterScreenScene(std::string name, engine::SceneBuilder builder) {
    engine::SceneManager::RegisterScene(std::move(name),
                                        [builder = std::move(builder)](engine::Scene& scene) {
                                            engine::GameObject& content = MakeScreenRoot(scene);
                                            if (builder) {
                                                builder(scene);
                                            }
                                            for (engine::GameObject* root : scene.rootObjects()) {
                                                // The content root is in this list too and must not
                                                // become its own parent.
                                                if (root != &content) {
                                                    root->SetParent(&content);
                                                }
                                            }
                                        });
}

}  // namespace Kestrova
