/*
 * Fills the dialog frame through the base class, then the diamond chip and the advert offer. The
 * two public forms differ in the base ShowDialog they call, with or without a cancel event, and
 * both end in ShowExtras.
 */
#include "screens/category/KSVUnlockLevelDialogManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kestrova::Dialogs {

namespace {

void SetLabel(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void SetShown(engine::GameObject* part, bool shown) {
    if (part != nullptr) {
        part->SetActive(shown);
    }
}

}  // namespace

// The number of events picks the form, not whether they hold anything: an empty cancelEvent passed
// here still selects the form with cancel.
void KSVUnlockLevelDialogManager::ShowUnlockLevelDialog(
    const std::string& title, const std::string& desc, const std::string& diamondCounter,
    const std::string& watchAdsTitle, const std::string& watchAdsDiamondDesc, DialogEvent okEvent,
    DialogEvent cancelEvent, DialogEvent watchAdsEvent, GameDialogType dialogType) {
    ShowDialog(title, desc, std::move(okEvent), std::move(cancelEvent), dialogType);
    ShowExtras(diamondCounter, watchAdsTitle, watchAdsDiamondDesc, std::move(watchAdsEvent));
}

void KSVUnlockLevelDialogManager::ShowUnlockLevelDialog(
    const std::string& title, const std::string& desc, const std::string& diamondCounter,
    const std::string& watchAdsTitle, const std::string& watchAdsDiamondDesc, DialogEvent okEvent,
    DialogEvent watchAdsEvent, GameDialogType dialogType) {
    ShowDialog(title, desc, std::move(okEvent), dialogType);
    ShowExtras(diamondCounter, watchAdsTitle, watchAdsDiamondDesc, std::move(watchAdsEvent));
}

void KSVUnlockLevelDialogManager::ShowExtras(const std::string& diamondCounter,
                                             const std::string& watchAdsTitle,
                                             const std::string& watchAdsDiamondDesc,
                                             DialogEvent watchAdsEvent) {
    SetShown(diamondCounterPanel, true);
    SetShown(watchAdsPanel, true);
    SetLabel(diamondCounterText, diamondCounter);
    SetLabel(watchAdsText, watchAdsTitle);
    SetLabel(diamondWatchAdsText, watchAdsDiamondDesc);
    if (buttonWatchAds != nullptr) {
        // The panel is reused, so the listener of the last showing is dropped first; otherwise one
        // tap would run the old event as well as the new. An empty event leaves the button without
        // a listener, so a tap runs nothing.
        buttonWatchAds->onClick().RemoveAllListeners();
        if (watchAdsEvent) {
            buttonWatchAds->onClick().AddListener(std::move(watchAdsEvent));
        }
    }
}

}  // namespace Kestrova::Dialogs
