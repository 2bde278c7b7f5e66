#pragma once
// A small entry point for scene controls: a few of the navigation switches, through the scene
// loader it finds when it starts. No component calls it. The first one to start becomes the
// instance (detached from any parent); a later one removes its own object. It does not survive
// scene changes by itself. Main thread only.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class Button;
}

namespace Kestrova {

class KSVSceneLoader;

class KSVMenusManager final : public engine::Component,
                              public engine::SingleInstance<KSVMenusManager> {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.KSVMenusManager";
    static constexpr std::string_view OBJECT_NAME = "KSVMenusManager";

    // The instance, or a new object carrying a fresh manager when there is none.
    static KSVMenusManager& Instance();

    void ToMainMenu();
    void ToSettingsMenu();
    void ToStatsScene();
    void ToLastScene();
    void OnEscPressed(engine::Button* backButton);

    engine::WeakRef<KSVSceneLoader> sceneLoader;  // found when it starts

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SwitchTo(std::string_view sceneName);
    KSVSceneLoader* Loader();
};

}  // namespace Kestrova
