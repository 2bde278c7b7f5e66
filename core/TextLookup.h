#pragma once
// The core's door to translated texts. The core stands below the localisation layer, so it asks
// for a text through this hook; the language manager installs its lookup at start-up. Until then
// (and in tests that install nothing) every lookup answers its English default.
// Thread-safe: installing and looking up may happen on different threads.

#include <functional>
#include <string>
#include <string_view>

namespace Kestrova {

class TextLookup {
public:
    // (key, defaultText) -> the translation, or defaultText when the key is unknown.
    using LookupFunction = std::function<std::string(std::string_view, std::string_view)>;

    // Installs the lookup used by GetLangStringWithDefault; an empty function removes it.
    static void Install(LookupFunction lookup);
    // Removes the installed lookup; lookups answer their defaults again.
    static void Reset();
    static bool IsInstalled();

    // The translated text of key, or defaultText when no lookup is installed.
    static std::string GetLangStringWithDefault(std::string_view key, std::string_view defaultText);
};

}  // namespace Kestrova
