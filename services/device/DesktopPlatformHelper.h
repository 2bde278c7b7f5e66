#pragma once
// The desktop's own way to the device services that phones reach through their native helper:
// a new mail to the maker in the desktop's mail program, through a mailto: address handed to
// the desktop opener; web pages through the engine's opener. A desktop has no phone volume to
// read. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Kestrova {

class DesktopPlatformHelper {
public:
    static constexpr std::int32_t NO_VOLUME = -1;

    // "mailto:<address>?subject=<subject>&body=<body>", subject and body percent-encoded as
    // UTF-8 (line breaks as %0D%0A), so nothing in them can end the address or add a field.
    static std::string MailtoAddress(std::string_view address, std::string_view subject,
                                     std::string_view body);
    // The subject names the game and its version; the body is the message and, under it, the
    // game's version and language for the maker's reply. `handedOn` is told later, on the main
    // thread, whether the desktop's opener said the mail program took it.
    static void OpenCleanMailbox(std::string_view appName, std::string_view mailMsg,
                                 std::function<void(bool handedOn)> handedOn);
    static bool LoadSite(std::string_view url);
    static std::int32_t GetPhoneVolume() { return NO_VOLUME; }
};

}  // namespace Kestrova
