#pragma once
// The unlock level dialog's controller on the level selection screen. With enough diamonds
// (the price itself is enough) it asks whether to buy the level for its price; without, it says
// how many are needed. Both forms show the player's diamonds and offer a rewarded advert;
// after a watched advert an open dialog reopens with the new count, and when no advert is
// ready it gives way to the rewarded advert window's message, whose OK brings it back.
//
// A purchase takes the price from the stored diamonds (a negative result is stored as 30),
// unlocks the level, and reaches the store file in one flush, so a crash never leaves the
// level bought without the diamonds spent or the other way round. Then it signals the new
// balance and runs the unlock action (the level list's refresh). It starts no game.
//
// The advertising manager, the diamond rewards, the rewarded advert window and the analytics
// stand later in the build order and are reached through UnlockDialogHooks; while one is
// missing, its step is logged and left out. The advert events are heard only while this
// object is active (its screen shown), and only act on an open dialog. Main thread only.

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/GameEventListener.h"
#include "engine/core/Component.h"
#include "game/dialogs/GameDialogType.h"

namespace Kestrova {

class KSVCategorySceneController;

namespace Dialogs {

class KSVUnlockLevelDialogManager;

class KSVUnlockLevelDialogWindow final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName =
        "Kestrova.Dialogs.KSVUnlockLevelDialogWindow";
    // The screen name the advert click is recorded under.
    static constexpr std::string_view AD_SCREEN_NAME = "UnlockDialog";

    KSVUnlockLevelDialogWindow();

    // Remembers the three values, reads the diamonds and shows the fitting form.
    void ShowProperUnlockDialog(std::int32_t level, std::int32_t diamondPrice,
                                std::function<void()> unlockAction);
    // The same with the remembered values.
    void ShowProperUnlockDialog();
    // Buys the level; nothing when it is unlocked already (outside the test switch).
    void OKUnlockLevel(std::int32_t diamondPrice, std::int32_t levelNumber);
    void WatchRewardedAd();
    void CloseDialog();
    bool IsDialogOnTheScreen() const;

    KSVUnlockLevelDialogManager* unlockDialogGameManager = nullptr;
    KSVCategorySceneController* categorySceneController = nullptr;
    GameDialogType dialogType = GameDialogType::UNLOCK_LEVEL_DIAMOND;
    bool debuggerEnabled = false;
    // Test switches: always the purchase form, and OK charges and unlocks an unlocked level
    // again; always the shortage form (unless the first is set); the advert reward at once.
    bool testUnlockActionAlwaysEnabled = false;
    bool testAdsNotReadyActionAlwaysEnabled = false;
    bool testWatchRewardedAdActionAlwaysEnabled = false;

    std::function<void()> unlockAction;
    std::int32_t level = 0;
    std::int32_t diamondPrice = 0;
    std::int32_t diamonds = 0;  // as read when the dialog was last shown

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowPurchaseForm();
    void ShowShortageForm();
    // The advert events; both act only on an open dialog.
    void OnRewardedAdWatched();
    void OnRewardedAdNotReady();
    // A button callback that does nothing once this window is gone.
    std::function<void()> WindowEvent(std::function<void(KSVUnlockLevelDialogWindow&)> action);

    GameEventListener adWatcherListener;
    GameEventListener notReadyRewardedAdWatcherListener;
};

}  // namespace Dialogs
}  // namespace Kestrova
