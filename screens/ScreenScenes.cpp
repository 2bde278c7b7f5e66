#include "screens/ScreenScenes.h"

#include <string>
#include <utility>

#include "game/GameScene.h"
#include "game/KSVGameSceneController.h"
#include "screens/PlaceholderScenes.h"
#include "screens/ScreenScene.h"
#include "screens/category/CategoryScene.h"
#include "screens/gallery/GalleryScene.h"
#include "screens/statistics/StatisticsScene.h"
#include "screens/summary/SummaryScenes.h"

namespace Kestrova {

void RegisterScreenScenes(LoadingSceneSetup setup) {
    RegisterLoadingScene(std::move(setup));
    // The game builder needs the wrapper to get a content root; the category builder calls
    // MakeScreenRoot itself and is registered directly.
    RegisterScreenScene(std::string(KSVGameSceneController::SceneName), BuildGameScene);
    RegisterPlaceholderScenes();
    RegisterCategoryScene();
    RegisterGalleryScene();
    RegisterStatisticsScene();
    RegisterSummaryScenes();
}

}  // namespace Kestrova
