/*
 * Polls for storage trouble each frame and turns a new problem into a notice, one dialog at a
 * time. TextOf picks the key and the English text, and NoticeText translates them.
 */
#include "menus/StorageNotice.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "menus/NoticeDialog.h"

namespace Kestrova {

StorageNotice::Text StorageNotice::TextOf(engine::StorageProblem problem) {
    switch (problem) {
        case engine::StorageProblem::DISK_FULL:
            return {"storage_disk_full",
                    "Your progress cannot be saved: the disk is full. Free some space; the game "
                    "keeps your results until it can save them."};
        case engine::StorageProblem::READ_ONLY:
            return {"storage_read_only",
                    "Your progress cannot be saved: the data folder is read-only."};
        // Leaves the switch for the general text below, which also serves a value without a case
        // of its own.
        case engine::StorageProblem::FOLDER_UNUSABLE:
            break;
    }
    return {"storage_unusable", "Your progress cannot be saved: the data folder cannot be used."};
}

void StorageNotice::Update() {
    // One notice at a time: the next kind waits until OK closed this one.
    if (shownDialog != nullptr && shownDialog->activeSelf()) {
        return;
    }
    // Asked only after the check above, as a problem taken while a dialog is open would have
    // nowhere to go.
    const std::optional<engine::StorageProblem> problem = engine::TakeNewStorageProblem();
    if (!problem) {
        return;
    }
    const Text text = TextOf(*problem);
    shownDialog = ShowNoticeDialog(gameObject(), DIALOG_NAME, NoticeText(text.key, text.english));
}

}  // namespace Kestrova
