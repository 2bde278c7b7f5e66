/*
 * Fills one row of the level list: the record labels first, then either the playable or the locked
 * state. Rows are refilled in place whenever the page is shown, so each state shows one set of
 * controls and hides the other. A locked row can be bought when the level before it is unlocked;
 * its tap passes the level, price and refresh callback on to the dialog.
 */
#include "screens/category/LevelRowPanel.h"

#include <string>
#include <utility>

#include "core/LevelType.h"
#include "core/LevelValuesMethods.h"
#include "core/TextLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/LevelAchievementManager.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/category/KSVUnlockLevelDialogWindow.h"

namespace Kestrova {

namespace {

constexpr std::string_view LEVEL_KEY = "level";
constexpr std::string_view LEVEL_DEFAULT = "Level:";
constexpr std::string_view LEVEL_MANAGER_OBJECT = "LevelAchievementManager";

void SetLabel(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void SetShown(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject().SetActive(shown);
    }
}

LevelType ToLevel(std::int32_t levelNumber) {
    return static_cast<LevelType>(levelNumber);
}

}  // namespace

void LevelRowPanel::UpdateLevelRow(std::int32_t levelIndex, bool levelEnabled,
                                   Dialogs::KSVUnlockLevelDialogWindow* unlockLevelDialogWindow,
                                   std::function<void()> refreshAction) {
    // Rows come by index from 0 while levels are numbered from 1, so index 0 is level 1. The
    // label, the record lookups and the click callbacks use n.
    const std::int32_t n = levelIndex + 1;
    SetLabel(levelButtonText,
             engine::Format("{0} {1}",
                            TextLookup::GetLangStringWithDefault(LEVEL_KEY, LEVEL_DEFAULT), n));

    const LevelAchievementManager& levels =
        LevelAchievementManager::GetOrCreate(std::string(LEVEL_MANAGER_OBJECT));
    const LevelType level = ToLevel(n);
    const std::int32_t bestPoints = levels.GetLevelBestPoints(level);
    const LevelAchievementManager::AnswersNumber best = levels.GetLevelBestAnswers(level);
    const std::int32_t won = levels.GetWonLevel(level);
    const std::int32_t started = levels.GetLevelLauncher(level);
    // Stored counts are summed wide: three large values cannot overflow.
    const std::int64_t questions = static_cast<std::int64_t>(best.correctAnswers) +
                                   best.incorrectAnswers + best.withoutAnswers;
    SetLabel(wonAllValueText, engine::Format("{0}/{1}", won, started));
    // The total covers answered and unanswered questions alike: 7 right, 2 wrong and 1 without an
    // answer show as "7/10".
    SetLabel(bestAnswersValueText, engine::Format("{0}/{1}", best.correctAnswers, questions));
    SetLabel(bestResultValueText, engine::Format("{0}", bestPoints));

    if (levelEnabled) {
        ShowEnabled(n);
    } else {
        ShowDisabled(n, unlockLevelDialogWindow, std::move(refreshAction));
    }
}

void LevelRowPanel::ShowEnabled(std::int32_t levelNumber) {
    if (levelButton != nullptr) {
        levelButton->SetInteractable(true);
        // A refill adds a listener again, so the old one goes first; otherwise one tap after two
        // fills would start the game twice.
        levelButton->onClick().RemoveAllListeners();
        levelButton->onClick().AddListener([levelNumber] {
            engine::Debug::Log(engine::Format("Level Button {0} click", levelNumber));
            KSVSceneLoadingHelper::LoadGameScenesAndStartSinglePlayerLevelGame(
                ToLevel(levelNumber));
        });
    }
    SetShown(unlockRoundButton, false);
    SetShown(playImg, true);
}

void LevelRowPanel::ShowDisabled(std::int32_t levelNumber,
                                 Dialogs::KSVUnlockLevelDialogWindow* unlockLevelDialogWindow,
                                 std::function<void()> refreshAction) {
    if (levelButton != nullptr) {
        levelButton->SetInteractable(false);
        // Drops the start callback left from a fill in which this row was playable.
        levelButton->onClick().RemoveAllListeners();
    }
    SetShown(playImg, false);
    SetShown(unlockRoundButton, true);

    const LevelAchievementManager& levels =
        LevelAchievementManager::GetOrCreate(std::string(LEVEL_MANAGER_OBJECT));
    // With levels 1 to 3 unlocked, level 4 looks at level 3 and gets a price and a working button,
    // while level 5 looks at level 4 and shows the bare lock.
    const bool buyable = levels.LevelIsUnlocked(ToLevel(levelNumber - 1));
    SetShown(unlockRoundDiamondImg, buyable);
    SetShown(unlockDiamondPriceText, buyable);
    PlaceLock(buyable);
    if (unlockRoundButton == nullptr) {
        return;
    }
    unlockRoundButton->SetInteractable(buyable);
    if (!buyable) {
        return;
    }
    // The same value goes to the label and into the callback, so the dialog asks the price the row
    // shows.
    const std::int32_t price = LevelValuesMethods::GetLevelUnlockingPrice(ToLevel(levelNumber));
    SetLabel(unlockDiamondPriceText, engine::Format("{0}", price));
    unlockRoundButton->onClick().RemoveAllListeners();
    // The dialog lives on this screen; a tap after it is gone only logs.
    engine::WeakRef<Dialogs::KSVUnlockLevelDialogWindow> dialog(unlockLevelDialogWindow);
    unlockRoundButton->onClick().AddListener(
        [levelNumber, price, dialog, refresh = std::move(refreshAction)] {
            engine::Debug::Log(engine::Format("UnlockRoundButton {0} click", levelNumber));
            if (Dialogs::KSVUnlockLevelDialogWindow* window = dialog.Get()) {
                window->ShowProperUnlockDialog(levelNumber, price, refresh);
            }
        });
}

void LevelRowPanel::PlaceLock(bool priced) {
    if (unlockRoundLockImg == nullptr) {
        return;
    }
    auto& rect = engine::RectTransform::Of(unlockRoundLockImg->gameObject());
    // The size is read first and handed back to Place, so the lock moves without being resized: to
    // the left edge, set in by LOCK_INSET, when a price is shown beside it, and to the middle when
    // there is none.
    const engine::Vector2 size = rect.size();
    if (priced) {
        rect.Place({0.f, 0.5f}, size, {LOCK_INSET, 0.f});
    } else {
        rect.Place(engine::Vector2::HALF, size);
    }
}

}  // namespace Kestrova
