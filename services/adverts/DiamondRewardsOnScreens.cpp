/*
 * Finds the diamond chip in a newly built scene by its object name and builds the reward parts
 * around it. The canvas above the chip becomes the parent of both the dialog panel and a host
 * object, which carries the window and the reward manager. The window is given the panel, and the
 * manager the window and the chip's button. Renaming the chip object in a scene leaves that screen
 * without its rewards.
 */
#include "services/adverts/DiamondRewardsOnScreens.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/dialogs/GameDialogs.h"
#include "menus/KSVMainMenuSceneController.h"
#include "screens/category/KSVCategorySceneController.h"
#include "services/adverts/DiamondCounter.h"
#include "services/adverts/DiamondRewardAdManager.h"
#include "services/adverts/RewardedAdWindow.h"

namespace Kestrova {

namespace {

constexpr std::string_view CHIP_NAME = "DiamondChip";
constexpr std::string_view UNLOCK_DIALOG_COUNTER_NAME = "DiamondCounter";
constexpr float MESSAGE_HEIGHT_PX = 260.f;  // two lines of the message in every language

// Depth first, an object before its children, so matches are gathered in tree order.
void FindByName(engine::GameObject& object, std::string_view name,
                std::vector<engine::GameObject*>& found) {
    if (object.name() == name) {
        found.push_back(&object);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        FindByName(object.GetChild(i), name, found);
    }
}

engine::GameObject* FindFirst(engine::Scene& scene, std::string_view name) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* root : scene.rootObjects()) {
        FindByName(*root, name, found);
    }
    return found.empty() ? nullptr : found.front();
}

// The search starts with the object itself and stops at the nearest canvas on the way up.
engine::GameObject* CanvasOf(engine::GameObject& object) {
    for (engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at->GetComponent<engine::Canvas>() != nullptr) {
            return at;
        }
    }
    return nullptr;
}

// Accepts null, so a failed search can be passed straight in, and leaves an object that already
// has a counter as it is.
void AddCounter(engine::GameObject* object) {
    if (object != nullptr && object->GetComponent<DiamondCounter>() == nullptr) {
        object->AddComponent<DiamondCounter>();
    }
}

void AddRewardsAt(engine::Scene& scene, std::string_view screenName) {
    engine::GameObject* chip = FindFirst(scene, CHIP_NAME);
    engine::GameObject* canvas = chip != nullptr ? CanvasOf(*chip) : nullptr;
    // A missing chip or canvas means nothing is added, not even the counter.
    if (canvas == nullptr) {
        return;
    }
    AddCounter(chip);
    Dialogs::KSVGameDialogManager& panel = Dialogs::BuildConfirmationDialog(
        *canvas, std::string(REWARDED_AD_DIALOG_NAME), MESSAGE_HEIGHT_PX);
    // Only the counter is guarded against a second call; the panel and this host would be made
    // again, so this runs once for each built scene.
    engine::GameObject& host = canvas->CreateChild("DiamondRewards");
    auto& window = host.AddComponent<RewardedAdWindow>();
    window.dialogGameManager = &panel;
    auto& rewards = host.AddComponent<DiamondRewardAdManager>();
    rewards.rewardedAdWindow = &window;
    // DiamondRewardAdManager::Awake reads this field once to attach the press, so it has to be set
    // before Awake runs.
    rewards.diamondRewardButton = chip->GetComponent<engine::Button>();
    rewards.screenLocationStr = std::string(screenName);
}

}  // namespace

void AddDiamondRewards(engine::Scene& scene) {
    if (scene.name() == KSVMainMenuSceneController::SceneName) {
        AddRewardsAt(scene, MAIN_MENU_REWARD_SCREEN_NAME);
    } else if (scene.name() == KSVCategorySceneController::SceneName) {
        AddRewardsAt(scene, CATEGORY_REWARD_SCREEN_NAME);
        // Independent of the chip: the unlock dialog's counter is added even when AddRewardsAt
        // gave up.
        AddCounter(FindFirst(scene, UNLOCK_DIALOG_COUNTER_NAME));
    }
}

}  // namespace Kestrova
