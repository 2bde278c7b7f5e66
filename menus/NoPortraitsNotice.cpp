/*
 * Keeps the reported folder in one file-wide slot from the program's start until the menu's Start
 * takes it and puts it into the notice text's {0}.
 */
#include "menus/NoPortraitsNotice.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "menus/NoticeDialog.h"

namespace Kestrova {

namespace {

// The reported folder until the notice has shown; main thread only.
std::optional<std::string> reportedFolder;

}  // namespace

void NoPortraitsNotice::Report(std::string portraitFolder) {
    reportedFolder = std::move(portraitFolder);
}

void NoPortraitsNotice::Reset() {
    reportedFolder.reset();
}

void NoPortraitsNotice::Start() {
    if (!reportedFolder) {
        return;
    }
    // Emptying the slot while reading it makes a later Start return early until another Report.
    const std::string folder = *std::exchange(reportedFolder, std::nullopt);
    ShowNoticeDialog(gameObject(), DIALOG_NAME,
                     engine::Format(NoticeText(TEXT_KEY, DEFAULT_TEXT), folder));
}

}  // namespace Kestrova
