#pragma once
// The text form of a Challenge: "<address>#challenge=<code>", the code a version byte, the
// challenge packed into bits and a CRC-32 of them, in URL-safe base64 without padding. A link
// that was cut or edited fails the length or the check and is refused as a whole, never read
// as another game. Short enough for a chat message (at most MAX_LINK_LENGTH characters for
// any game of up to fifty questions with the default address). Pure; any thread.

#include <optional>
#include <string>
#include <string_view>

#include "core/Challenge.h"

namespace Kestrova {

class ChallengeLink {
public:
    static constexpr std::uint8_t VERSION = 1;
    static constexpr std::size_t MAX_LINK_LENGTH = 200;
    static constexpr std::string_view FRAGMENT = "#challenge=";
    // Where a link points when no page address was set (the desktop build; the web build
    // sets its page's address at start).
    static constexpr std::string_view DEFAULT_ADDRESS = "https://kestrova.app/play";

    // The address the links are made on; an empty one restores DEFAULT_ADDRESS.
    static void SetAddressBase(std::string address);
    static const std::string& AddressBase();

    // The link of a challenge on the address base; nothing when it would be longer than
    // MAX_LINK_LENGTH or the challenge cannot be written (over 255 questions, ids out of range).
    static std::optional<std::string> Make(const Challenge& challenge);
    // The code alone, without the address.
    static std::optional<std::string> Encode(const Challenge& challenge);

    // The challenge of a link (any address; the fragment is what counts) or of a bare code;
    // nothing, with the reason in `why` when given, for anything cut, edited or unknown.
    static std::optional<Challenge> Read(std::string_view link, std::string* why = nullptr);
};

}  // namespace Kestrova
