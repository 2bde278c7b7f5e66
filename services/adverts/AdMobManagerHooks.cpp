/*
 * Fills the screens' advert hooks with functions that hold no pointer to the manager but look it
 * up at each call. Most of them go through GetInstance and do nothing while there is no manager.
 * Removal empties the same six slots, so a hook added to one function belongs in the other too.
 */
#include "services/adverts/AdMobManagerHooks.h"

#include <string_view>

#include "game/GameScreenHooks.h"
#include "game/dialogs/KSVGameOverDialogWindow.h"
#include "menus/MainMenuHooks.h"
#include "menus/about/AboutSceneHooks.h"
#include "screens/category/UnlockDialogHooks.h"
#include "services/adverts/AdMobManager.h"

namespace Kestrova {

namespace {

void ShowInterstitialOfTheInstance() {
    if (AdMobManager* manager = AdMobManager::GetInstance()) {
        manager->ShowInterstitial();
    }
}

}  // namespace

void InstallAdMobManagerHooks() {
    MainMenuHooks::Current().showBannerWithDelay = [](float delaySeconds) {
        if (AdMobManager* manager = AdMobManager::GetInstance()) {
            manager->ShowBannerWithDelay(delaySeconds);
        }
    };
    GameScreenHooks& game = GameScreenHooks::Current();
    game.showBanner = [] {
        if (AdMobManager* manager = AdMobManager::GetInstance()) {
            manager->ShowBanner();
        }
    };
    game.showFullScreenAdvert = ShowInterstitialOfTheInstance;
    Dialogs::KSVGameOverDialogWindow::SetInterstitialHook(ShowInterstitialOfTheInstance);
    // Instance() yields a reference, so unlike its neighbours this hook has no branch that drops
    // the request for want of a manager.
    UnlockDialogHooks::Current().showRewardedVideo = [](std::string_view screenName) {
        AdMobManager::Instance().ShowRewardedVideo(screenName);
    };
    // With no manager the answer is false, the same as with test mode off.
    AboutSceneHooks::Current().isAdvertisingTestMode = [] {
        const AdMobManager* manager = AdMobManager::GetInstance();
        return manager != nullptr && manager->testMode;
    };
}

// Clears the slots without checking who filled them.
void RemoveAdMobManagerHooks() {
    MainMenuHooks::Current().showBannerWithDelay = nullptr;
    GameScreenHooks::Current().showBanner = nullptr;
    GameScreenHooks::Current().showFullScreenAdvert = nullptr;
    Dialogs::KSVGameOverDialogWindow::SetInterstitialHook({});
    UnlockDialogHooks::Current().showRewardedVideo = nullptr;
    AboutSceneHooks::Current().isAdvertisingTestMode = nullptr;
}

}  // namespace Kestrova
