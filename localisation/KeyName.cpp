/*
 * Converts KeyName members to their names and back, through an array built from the same list as
 * the enumeration, so a member's value is also its index.
 */
#include "localisation/KeyName.h"

#include <array>

namespace {

constexpr std::array<std::string_view, KEY_NAME_COUNT> NAMES = {
#define LANGUAGE_KEY(name, key) #name,
#define LANGUAGE_KEY_EXTRA(name, key)
#include "localisation/LanguageKeys.def"
#undef LANGUAGE_KEY
#undef LANGUAGE_KEY_EXTRA
};

}  // namespace

std::string_view ToString(KeyName name) {
    const auto index = static_cast<std::int64_t>(name);
    // Rejects a stray number such as -1 before it is used as an index.
    if (index < 0 || index >= KEY_NAME_COUNT) {
        return {};
    }
    return NAMES[static_cast<std::size_t>(index)];
}

std::optional<KeyName> KeyNameFromName(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) {
            return static_cast<KeyName>(i);
        }
    }
    return std::nullopt;
}
