// The web build's opener behind the desktop opener's name (the program name is unused): the
// browser opens the address in a new tab or the mail app. The browser does not say whether the
// tab or the mail app took it, so a hand-over it accepted counts as opened.
#include <string>
#include <utility>

#include "engine/platform/PlatformServices.h"
#include "engine/platform/detail/DesktopLinkOpener.h"

namespace engine::detail {

void DesktopLinkOpener::Open(const std::string& url, Done done) {
    std::string error;
    if (platform::OpenExternal(url, program_, error)) {
        done(LinkOutcome::Opened, {});
    } else {
        done(LinkOutcome::NotStarted, std::move(error));
    }
}

}  // namespace engine::detail
