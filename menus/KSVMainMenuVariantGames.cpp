// The main menu's review and daily entries (the rest of the controller is in
// KSVMainMenuSceneController.cpp).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "look/WidgetsPanels.h"
#include "menus/KSVMainMenuSceneController.h"
#include "menus/MainMenuHooks.h"
#include "menus/NoticeDialog.h"
#include "screens/KSVSceneLoadingHelper.h"

namespace Kestrova {

namespace {

using engine::Debug;
using engine::Format;

// ShowDailyPlayedDialog also finds an earlier dialog by this name, so making and finding must use
// the same one.
constexpr std::string_view DAILY_DIALOG_NAME = "DailyPlayedDialog";
constexpr float DAILY_DIALOG_BODY_PX = 340.f;

// An unset hook counts as nobody to review, which hides the button and makes GoToReview refuse.
std::vector<std::int32_t> ReviewPersons() {
    const auto& hook = MainMenuHooks::Current().reviewPersons;
    return hook ? hook() : std::vector<std::int32_t>{};
}

}  // namespace

// Asks the hooks anew at each call and keeps nothing. With 3 persons the review button is hidden
// and the row is arranged without it; with 4 it is shown.
void KSVMainMenuSceneController::ShowVariantEntries() {
    const bool reviewShown = ReviewPersons().size() >= MIN_REVIEW_PERSONS;
    if (reviewButton != nullptr) {
        reviewButton->SetActive(reviewShown);
    }
    if (arrangeVariantRow) {
        arrangeVariantRow(reviewShown);
    }
    const auto& daily = MainMenuHooks::Current().dailyStatus;
    // Without the hook the streak is 0, which hides the badge.
    const std::int32_t streak = daily ? daily().streak : 0;
    if (dailyStreakBadge != nullptr) {
        dailyStreakBadge->SetActive(streak > 0);
    }
    if (dailyStreakText != nullptr) {
        dailyStreakText->SetText(std::to_string(streak));
    }
}

void KSVMainMenuSceneController::GoToReview() {
    // Fetched again, since the list may have become shorter since the menu was shown. If it is too
    // short now, ShowVariantEntries brings the button in line with it.
    std::vector<std::int32_t> persons = ReviewPersons();
    if (persons.size() < MIN_REVIEW_PERSONS) {
        Debug::LogWarning(
            Format("{0}: GoToReview: only {1} persons to review", loggerClassName, persons.size()));
        ShowVariantEntries();
        return;
    }
    KSVSceneLoadingHelper::LoadGameScenesAndStartVariantGame(GameVariant::REVIEW,
                                                             std::move(persons), 0);
}

void KSVMainMenuSceneController::GoToDaily() {
    const MainMenuHooks& hooks = MainMenuHooks::Current();
    // Both hooks are needed: one tells whether today's game was played, the other starts it.
    if (!hooks.dailyStatus || !hooks.beginDaily) {
        Debug::Log(Format("{0}: GoToDaily: not available", loggerClassName));
        return;
    }
    const MainMenuHooks::DailyStatus status = hooks.dailyStatus();
    // Returns before beginDaily, so a day already played is not begun a second time.
    if (status.playedToday) {
        ShowDailyPlayedDialog(status.shareText, status.streak, status.result);
        return;
    }
    // No seed means no game, and the menu stays as it is. The test is on the optional and not on
    // its value, so a seed of 0 starts a game too.
    if (const std::optional<std::uint64_t> seed = hooks.beginDaily()) {
        KSVSceneLoadingHelper::LoadGameScenesAndStartVariantGame(GameVariant::DAILY, {}, *seed);
    }
}

void KSVMainMenuSceneController::ShowDailyPlayedDialog(const std::string& shareText,
                                                       std::int32_t streak,
                                                       const std::string& result) {
    if (dialogParent == nullptr) {
        return;
    }
    // OK only deactivates the dialog, so one from an earlier tap is still a child here. It is
    // destroyed so that the dialogs do not pile up and the new one shows the current streak and
    // result.
    if (engine::GameObject* earlier = dialogParent->FindChild(DAILY_DIALOG_NAME)) {
        engine::Destroy(*earlier);
    }
    Look::DialogTexts texts;
    texts.title = NoticeText("daily", "Daily");
    // A translation of the streak line has to keep its {0}: with a streak of 3 the English one
    // reads "Days in a row: 3". The result, if there is one, follows on a line of its own.
    texts.body = NoticeText("daily_done",
                            "You have played today's daily game. A new one comes "
                            "tomorrow.") +
                 "\n\n" + Format(NoticeText("daily_streak", "Days in a row: {0}"), streak);
    if (!result.empty()) {
        texts.body += "\n" + result;
    }
    texts.confirm = NoticeText("ok", "OK");
    // The dialog's cancel button serves as the copy button here. With nothing to share, the cancel
    // text stays empty and MakeDialog makes only the OK button.
    if (!shareText.empty()) {
        texts.cancel = NoticeText("copy_result", "Copy result");
    }
    Look::DialogLayout layout;
    layout.bodyHeightPx = DAILY_DIALOG_BODY_PX;
    Look::DialogParts dialog =
        Look::MakeDialog(*dialogParent, std::string(DAILY_DIALOG_NAME), texts, layout);
    // Taken out of `dialog`, which is a local and gone by the time the button is tapped.
    engine::GameObject* root = dialog.root;
    dialog.confirm.button->onClick().AddListener([root] { root->SetActive(false); });
    if (dialog.cancel) {
        engine::Text* label = dialog.cancel->label;
        // The button says what the system's clipboard answered.
        dialog.cancel->button->onClick().AddListener([shareText, label] {
            // shareText is the listener's own copy, as the caller's string does not live until the
            // tap. Copying leaves the dialog open, so the answer can be read on the button.
            const bool copied = engine::Clipboard::SetText(shareText);
            if (!copied) {
                engine::Debug::LogWarning(
                    Format("{0}: the system's clipboard refused the daily result",
                           KSVMainMenuSceneController::loggerClassName));
            }
            if (label != nullptr) {
                label->SetText(copied ? NoticeText("copied", "Copied")
                                      : NoticeText("copy_failed", "Not copied"));
            }
        });
    }
}

}  // namespace Kestrova
