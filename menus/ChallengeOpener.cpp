/*
 * Turns a challenge link into a running game, or a refused link into a flag that the menu turns
 * into a notice. Read and Open are static, so a link can be refused before a menu object exists;
 * refusalPending keeps the refusal until Update runs.
 */
#include "menus/ChallengeOpener.h"

#include <string>

#include "core/ChallengeLink.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "menus/NoticeDialog.h"
#include "screens/KSVSceneLoadingHelper.h"

namespace Kestrova {

namespace {

// A refused link whose notice the main menu has not shown yet; main thread only.
bool refusalPending = false;

}  // namespace

std::shared_ptr<const Challenge> ChallengeOpener::Read(std::string_view link) {
    std::string why;
    std::optional<Challenge> challenge = ChallengeLink::Read(link, &why);
    if (!challenge) {
        engine::Debug::LogWarning(
            engine::Format("{0}: the challenge link is refused: {1}", loggerClassName, why));
        // A flag and not a count: several refusals before the next Update give one notice.
        refusalPending = true;
        return nullptr;
    }
    return std::make_shared<const Challenge>(std::move(*challenge));
}

bool ChallengeOpener::Open(std::string_view link) {
    std::shared_ptr<const Challenge> challenge = Read(link);
    if (!challenge) {
        return false;
    }
    KSVSceneLoadingHelper::LoadGameScenesAndStartChallenge(std::move(challenge));
    return true;
}

void ChallengeOpener::Reset() {
    refusalPending = false;
}

void ChallengeOpener::Update() {
    if (!refusalPending) {
        return;
    }
    // Cleared first, so that the following frames do not open the dialog again.
    refusalPending = false;
    ShowNoticeDialog(gameObject(), DIALOG_NAME, NoticeText(TEXT_KEY, DEFAULT_TEXT));
}

}  // namespace Kestrova
