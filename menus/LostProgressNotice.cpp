/*
 * Checks the preference store on start and opens the dialog at most once until the flag is reset.
 */
#include "menus/LostProgressNotice.h"

#include <atomic>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"
#include "menus/NoticeDialog.h"

namespace Kestrova {

namespace {

std::atomic<bool> shown{false};

}  // namespace

void LostProgressNotice::ResetShown() {
    shown = false;
}

void LostProgressNotice::Start() {
    // The flag is set only after a loss is found, so an earlier start without one doesn't use up
    // the notice.
    if (!engine::PlayerPrefs::store().progressLost() || shown.exchange(true)) {
        return;
    }
    ShowNoticeDialog(gameObject(), DIALOG_NAME, NoticeText(TEXT_KEY, DEFAULT_TEXT));
}

}  // namespace Kestrova
