/*
 * Decides whether the unlock dialog offers a purchase or reports a shortage of diamonds, carries
 * out the purchase, and brings the dialog up to date after a rewarded advert. A request is stored
 * as level, price and action; the form is then chosen from the stored balance, and can be chosen
 * again later from the same request. OK leads to the payment, the unlock, a refresh event and the
 * caller's action. Advert results come back as events, heard between OnEnable and OnDisable, and
 * are ignored while the dialog is not on the screen.
 */
#include "screens/category/KSVUnlockLevelDialogWindow.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/KSVEventManager.h"
#include "core/KSVGamePointsHelper.h"
#include "core/KSVGameState.h"
#include "core/LevelType.h"
#include "core/RewardedAdRequester.h"
#include "core/SaturatingSum.h"
#include "core/TextLookup.h"
#include "engine/core/Object.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceBatch.h"
#include "progress/LevelAchievementManager.h"
#include "screens/category/KSVUnlockLevelDialogManager.h"
#include "screens/category/UnlockDialogHooks.h"

namespace Kestrova::Dialogs {

namespace {

using engine::PlayerPrefs;

constexpr std::string_view TITLE_KEY = "attention_dialog";
constexpr std::string_view TITLE_DEFAULT = "Attention!";
constexpr std::string_view QUESTION_KEY = "unlock_level_dialog_question";
constexpr std::string_view QUESTION_DEFAULT = "Do you want to unlock level {0} for {1} diamonds?";
constexpr std::string_view CANT_BUY_KEY = "unlock_level_dialog_cant_buy";
constexpr std::string_view CANT_BUY_DEFAULT =
    "You don't have enough diamonds(min. {0}) to unlock level {1}.";
constexpr std::string_view WATCH_AD_KEY = "watchAd";
constexpr std::string_view WATCH_AD_DEFAULT = "Watch Ads";
constexpr std::string_view LEVEL_MANAGER_OBJECT = "LevelAchievementManager";

std::string Text(std::string_view key, std::string_view defaultText) {
    return TextLookup::GetLangStringWithDefault(key, defaultText);
}

// Before any count has been stored, the player is taken to have the initial number of diamonds.
std::int32_t StoredDiamonds() {
    return PlayerPrefs::GetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF,
                               KSVGamePointsHelper::INITIAL_DIAMOND_HEALTH_NUMBER);
}

// The stored count less the price; a damaged store far below zero stays in range (and is then
// repaired by the diamond floor like any negative count).
std::int32_t Spend(std::int32_t stored, std::int32_t price) {
    // Subtracting in 64 bits keeps the step itself from overflowing: -2147483648 less 30 is
    // -2147483678, which is then clamped back to -2147483648. An ordinary 50 less 30 gives 20.
    return ClampToInt32(static_cast<std::int64_t>(stored) - price);
}

}  // namespace

// Both listeners call back into this object. They are members so that OnDisable can hand over the
// same two that OnEnable registered.
KSVUnlockLevelDialogWindow::KSVUnlockLevelDialogWindow()
    : adWatcherListener([this] { OnRewardedAdWatched(); }),
      notReadyRewardedAdWatcherListener([this] { OnRewardedAdNotReady(); }) {}

// Keeps the request in the fields before showing anything, because the overload without arguments
// works from them alone and is run again after an advert. A new request replaces the previous
// action.
void KSVUnlockLevelDialogWindow::ShowProperUnlockDialog(std::int32_t levelNumber,
                                                        std::int32_t price,
                                                        std::function<void()> action) {
    unlockAction = std::move(action);
    level = levelNumber;
    diamondPrice = price;
    ShowProperUnlockDialog();
}

// Reads the balance afresh on each call, so a reopened dialog may change its form. A balance equal
// to the price is enough: with a price of 30, 30 diamonds give the purchase form and 29 the
// shortage form. If both test switches are on, the purchase form wins.
void KSVUnlockLevelDialogWindow::ShowProperUnlockDialog() {
    diamonds = StoredDiamonds();
    const bool purchase = testUnlockActionAlwaysEnabled ||
                          (!testAdsNotReadyActionAlwaysEnabled && diamonds >= diamondPrice);
    if (purchase) {
        ShowPurchaseForm();
    } else {
        ShowShortageForm();
    }
}

void KSVUnlockLevelDialogWindow::ShowPurchaseForm() {
    if (unlockDialogGameManager == nullptr) {
        return;
    }
    // Copied for the OK event, so that it charges the price and unlocks the level named in the
    // text, even if the fields have changed since.
    const std::int32_t price = diamondPrice;
    const std::int32_t levelNumber = level;
    unlockDialogGameManager->ShowUnlockLevelDialog(
        Text(TITLE_KEY, TITLE_DEFAULT),
        engine::Format(Text(QUESTION_KEY, QUESTION_DEFAULT), levelNumber, price),
        engine::Format("{0}", diamonds), Text(WATCH_AD_KEY, WATCH_AD_DEFAULT),
        engine::Format("{0}", KSVGamePointsHelper::DIAMOND_WATCH_REWARD),
        WindowEvent([price, levelNumber](KSVUnlockLevelDialogWindow& window) {
            window.OKUnlockLevel(price, levelNumber);
        }),
        KSVGameDialogManager::DialogEvent{},  // cancel only closes
        WindowEvent([](KSVUnlockLevelDialogWindow& window) { window.WatchRewardedAd(); }),
        dialogType);
}

void KSVUnlockLevelDialogWindow::ShowShortageForm() {
    if (unlockDialogGameManager == nullptr) {
        return;
    }
    // The price comes first here, the level second: the other way round from the question.
    unlockDialogGameManager->ShowUnlockLevelDialog(
        Text(TITLE_KEY, TITLE_DEFAULT),
        engine::Format(Text(CANT_BUY_KEY, CANT_BUY_DEFAULT), diamondPrice, level),
        engine::Format("{0}", diamonds), Text(WATCH_AD_KEY, WATCH_AD_DEFAULT),
        engine::Format("{0}", KSVGamePointsHelper::DIAMOND_WATCH_REWARD),
        KSVGameDialogManager::DialogEvent{},  // OK only closes
        WindowEvent([](KSVUnlockLevelDialogWindow& window) { window.WatchRewardedAd(); }),
        dialogType);
}

// Pays and unlocks, then tells the others. The level number is used directly as the LevelType
// value.
void KSVUnlockLevelDialogWindow::OKUnlockLevel(std::int32_t price, std::int32_t levelNumber) {
    LevelAchievementManager& levels =
        LevelAchievementManager::GetOrCreate(std::string(LEVEL_MANAGER_OBJECT));
    const auto bought = static_cast<LevelType>(levelNumber);
    // An unlocked level is not paid for twice: the method leaves before touching the balance, and
    // neither the event nor the action runs. The test switch lets the purchase go through again.
    if (levels.LevelIsUnlocked(bought) && !testUnlockActionAlwaysEnabled) {
        return;
    }
    {
        // Each step below flushes on its own; held together they reach the file in one write.
        const engine::PreferenceBatch purchase;
        const std::int32_t left = Spend(StoredDiamonds(), price);
        PlayerPrefs::SetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF, left);
        PlayerPrefs::Save();
        // Follows the write of the new count; in the opposite order that write would replace a
        // count the floor had just repaired.
        KSVGamePointsHelper::ReinitPointsIfNeeded(left, true);
        levels.UnlockLevel(bought);
    }
    if (const auto& log = UnlockDialogHooks::Current().logUnlockLevelForDiamonds) {
        log(bought);
    }
    // Sent after the batch has closed, so listeners and the action run when both the new balance
    // and the unlock are in place.
    KSVEventManager::TriggerEvent(GameEvents::REFRESH_DIAMONDS_DISPLAYING);
    if (unlockAction) {
        unlockAction();
    }
}

void KSVUnlockLevelDialogWindow::WatchRewardedAd() {
    const UnlockDialogHooks& hooks = UnlockDialogHooks::Current();
    // Claimed before the advert is requested, so that a "not ready" answer finds this window as
    // the owner even if it arrives during the call.
    RewardedAdRequester::Claim(instanceId());
    // The test switch hands out the reward without showing an advert. In either branch a hook that
    // is not set only logs a warning, and the dialog stays up.
    if (testWatchRewardedAdActionAlwaysEnabled) {
        if (hooks.giveRewardedAd) {
            hooks.giveRewardedAd();
        } else {
            engine::Debug::LogWarning(engine::Format(
                "{0}: no diamond rewards; the advert reward is not given", loggerClassName));
        }
        return;
    }
    if (hooks.showRewardedVideo) {
        hooks.showRewardedVideo(AD_SCREEN_NAME);
    } else {
        engine::Debug::LogWarning(engine::Format(
            "{0}: no advertising manager; no rewarded advert is shown", loggerClassName));
    }
}

void KSVUnlockLevelDialogWindow::CloseDialog() {
    if (unlockDialogGameManager != nullptr) {
        unlockDialogGameManager->CloseDialog();
    }
}

bool KSVUnlockLevelDialogWindow::IsDialogOnTheScreen() const {
    return unlockDialogGameManager != nullptr && unlockDialogGameManager->IsDialogOnTheScreen();
}

void KSVUnlockLevelDialogWindow::OnEnable() {
    KSVEventManager::StartListening(GameEvents::WATCH_REWARDED_AD, adWatcherListener);
    KSVEventManager::StartListening(GameEvents::NOT_READY_REWARDED_AD,
                                    notReadyRewardedAdWatcherListener);
}

void KSVUnlockLevelDialogWindow::OnDisable() {
    KSVEventManager::StopListening(GameEvents::WATCH_REWARDED_AD, adWatcherListener);
    KSVEventManager::StopListening(GameEvents::NOT_READY_REWARDED_AD,
                                   notReadyRewardedAdWatcherListener);
}

void KSVUnlockLevelDialogWindow::Start() {
    if (debuggerEnabled) {
        engine::Debug::Log(engine::Format("{0}: start", loggerClassName));
    }
}

// Closes and shows the dialog again instead of editing it, since the balance may now call for the
// other form: at a price of 30, a count that has risen from 20 to 30 turns the shortage into an
// offer. Ownership is not checked, so an advert requested elsewhere refreshes an open dialog too.
void KSVUnlockLevelDialogWindow::OnRewardedAdWatched() {
    if (!IsDialogOnTheScreen()) {
        return;
    }
    CloseDialog();
    ShowProperUnlockDialog();
}

// Unlike the watched event, this one is acted on only by the window that made the request;
// otherwise several listeners could each answer the same failure.
void KSVUnlockLevelDialogWindow::OnRewardedAdNotReady() {
    if (!IsDialogOnTheScreen() || !RewardedAdRequester::Owns(instanceId())) {
        return;
    }
    CloseDialog();
    // Handed to the notice window, which decides when the unlock dialog returns. The form is
    // chosen at that moment, from the balance stored by then.
    auto reopen =
        WindowEvent([](KSVUnlockLevelDialogWindow& window) { window.ShowProperUnlockDialog(); });
    if (const auto& showNotReady = UnlockDialogHooks::Current().showRewardedAdDialog) {
        showNotReady(std::move(reopen));
        return;
    }
    engine::Debug::LogWarning(engine::Format(
        "{0}: no rewarded advert window; the dialog comes back at once", loggerClassName));
    reopen();
}

// Wraps an action for callers that may keep it longer than this window exists. It holds a weak
// reference, so a call after the window is gone does nothing.
std::function<void()> KSVUnlockLevelDialogWindow::WindowEvent(
    std::function<void(KSVUnlockLevelDialogWindow&)> action) {
    return
        [target = engine::WeakRef<KSVUnlockLevelDialogWindow>(this), action = std::move(action)] {
            if (KSVUnlockLevelDialogWindow* window = target.Get()) {
                action(*window);
            }
        };
}

}  // namespace Kestrova::Dialogs
