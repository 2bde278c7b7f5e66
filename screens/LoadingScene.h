#pragma once
// The first scene: the scene loader with its splash and loading panels, navigation's single
// instance and the long-lived managers the screens need (settings, language, progress). It is
// never unloaded.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace Kestrova {

inline constexpr std::string_view LOADING_SCENE_NAME = "LoadingScene";

struct LoadingSceneSetup {
    // The screens loaded at start; the first is shown first.
    std::vector<std::string> initialScenesNames;
    std::vector<std::string> lastSceneIgnoreList;
    // The set loaded when a set's first screen cannot be shown: the menus.
    std::vector<std::string> fallbackScenesNames;
};

// The configuration of the game: the menu set, also the fallback, with the game screen and the
// privacy screen kept out of the back history (Back on the privacy screen always goes to the
// settings).
LoadingSceneSetup DefaultLoadingSceneSetup();

// The picture files the start-up splash shows, for decoding while the engine starts.
std::vector<std::filesystem::path> SplashPictureFiles();

void RegisterLoadingScene(LoadingSceneSetup setup);
void BuildLoadingScene(engine::Scene& scene, const LoadingSceneSetup& setup);

}  // namespace Kestrova
