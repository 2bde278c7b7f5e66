#include "app/SceneRegistry.h"

#include "engine/testing/DemoScene.h"

namespace Kestrova::App {

void RegisterScenes() {
    engine::testing::RegisterDemoScene();
}

std::string FirstSceneName() {
    return std::string(engine::testing::DEMO_SCENE_NAME);
}

}  // namespace Kestrova::App
