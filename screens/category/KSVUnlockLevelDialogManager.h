#pragma once
// The unlock level dialog's panel: the dialog frame with the player's diamonds in a chip and an
// offer to watch a rewarded advert for more. Both forms show the diamonds and the offer; the
// purchase form has OK and cancel, the shortage form OK alone. The advert button runs its
// event and leaves the panel up. The controls are set up with the screen; a missing one is
// skipped.

#include <string>

#include "game/dialogs/KSVGameDialogManager.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Kestrova::Dialogs {

class KSVUnlockLevelDialogManager final : public KSVGameDialogManager {
public:
    // With OK (okEvent, then close) and cancel (cancelEvent, then close).
    void ShowUnlockLevelDialog(const std::string& title, const std::string& desc,
                               const std::string& diamondCounter, const std::string& watchAdsTitle,
                               const std::string& watchAdsDiamondDesc, DialogEvent okEvent,
                               DialogEvent cancelEvent, DialogEvent watchAdsEvent,
                               GameDialogType dialogType);
    // With OK alone; the cancel button is hidden.
    void ShowUnlockLevelDialog(const std::string& title, const std::string& desc,
                               const std::string& diamondCounter, const std::string& watchAdsTitle,
                               const std::string& watchAdsDiamondDesc, DialogEvent okEvent,
                               DialogEvent watchAdsEvent, GameDialogType dialogType);

    engine::GameObject* diamondCounterPanel = nullptr;
    engine::Text* diamondCounterText = nullptr;
    engine::GameObject* watchAdsPanel = nullptr;
    engine::Text* watchAdsText = nullptr;
    engine::Text* diamondWatchAdsText = nullptr;
    engine::Button* buttonWatchAds = nullptr;

private:
    void ShowExtras(const std::string& diamondCounter, const std::string& watchAdsTitle,
                    const std::string& watchAdsDiamondDesc, DialogEvent watchAdsEvent);
};

}  // namespace Kestrova::Dialogs
