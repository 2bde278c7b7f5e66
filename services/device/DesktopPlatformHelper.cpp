/*
 * Builds a mailto: address from a message and hands it to the engine's URL opener, which also
 * takes web pages. OpenCleanMailbox composes subject and body, MailtoAddress encodes them into one
 * address, and the opener's later outcome is reduced to a yes or no for the caller. Nothing is
 * kept between calls.
 */
#include "services/device/DesktopPlatformHelper.h"

#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "engine/platform/PercentEncoding.h"
#include "localisation/LanguageManager.h"
#include "menus/StoreLinks.h"

namespace Kestrova {

namespace {

// Mail bodies break lines with CR LF (RFC 6068).
constexpr std::string_view LINE_BREAK = "\r\n";

// Falls back to "en" while no language manager exists, so a mail can be composed at any time.
std::string LanguageCode() {
    const LanguageManager* manager = LanguageManager::Instance();
    return manager != nullptr ? manager->currentCountryCode : std::string("en");
}

// The address itself is a setting of the build; only characters that would end it are encoded.
std::string EncodeAddress(std::string_view address) {
    // Each character is encoded by itself except "@", which has to stay readable as the separator:
    // "a?b@c" becomes "a%3Fb@c", and the "?" can no longer start the subject field.
    std::string encoded;
    for (const char ch : address) {
        encoded += ch == '@' ? std::string("@") : engine::PercentEncode(std::string_view(&ch, 1));
    }
    return encoded;
}

}  // namespace

std::string DesktopPlatformHelper::MailtoAddress(std::string_view address, std::string_view subject,
                                                 std::string_view body) {
    return engine::Format("mailto:{0}?subject={1}&body={2}", EncodeAddress(address),
                          engine::PercentEncode(subject), engine::PercentEncode(body));
}

void DesktopPlatformHelper::OpenCleanMailbox(std::string_view appName, std::string_view mailMsg,
                                             std::function<void(bool handedOn)> handedOn) {
    // An empty name is replaced by the product name, so the subject never starts with a bare
    // version.
    const std::string name(appName.empty() ? engine::Application::productName() : appName);
    const std::string game = engine::Format("{0} {1}", name, engine::Application::version());
    std::string body(mailMsg);
    body += LINE_BREAK;
    body += LINE_BREAK;
    // The "-- " on a line of its own is the usual mark of a mail signature, so the game's details
    // stand apart from the player's message.
    body += engine::Format("-- {0}{1} ({2}, {3})", LINE_BREAK, game, LanguageCode(),
                           engine::ToString(engine::Application::platform()));
    engine::Application::OpenURL(MailtoAddress(SUPPORT_MAIL_ADDRESS, game, body),
                                 [handedOn = std::move(handedOn)](engine::LinkOutcome outcome) {
                                     // The caller may pass an empty function when the outcome does
                                     // not matter; calling it unchecked would throw.
                                     if (handedOn) {
                                         handedOn(outcome == engine::LinkOutcome::Opened);
                                     }
                                 });
}

bool DesktopPlatformHelper::LoadSite(std::string_view url) {
    return engine::Application::OpenURL(url);
}

}  // namespace Kestrova
