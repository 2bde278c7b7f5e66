/*
 * Hands an address to a helper program through ProcessLauncher and turns the way it ended into a
 * LinkOutcome. The answer may come on the launcher's waiting thread after Open has returned.
 */
#include "engine/platform/detail/DesktopLinkOpener.h"

#include <optional>
#include <utility>

#include "engine/platform/Format.h"
#include "engine/platform/detail/ProcessLauncher.h"

namespace engine::detail {

void DesktopLinkOpener::Open(const std::string& url, Done done) {
    std::string error;
    // The callback holds this copy, not the member, because it can run after the opener is gone.
    const std::string program = program_;
    const std::optional<int> child = ProcessLauncher::Start(
        program_, {url}, error, [done, program](std::optional<int> exitStatus) {
            if (exitStatus == 0) {
                done(LinkOutcome::Opened, {});
            } else if (exitStatus) {
                done(LinkOutcome::Failed,
                     Format("'{0}' ended with exit status {1}", program, *exitStatus));
            } else {
                done(LinkOutcome::Failed,
                     Format("'{0}' ended without an exit status (a signal, or it could not be "
                            "waited for)",
                            program));
            }
        });
    // Without a child the launcher never runs the callback, so `done` still gets one answer.
    if (!child) {
        done(LinkOutcome::NotStarted, std::move(error));
    }
}

}  // namespace engine::detail
