#pragma once
// The translation keys that a screen attaches to its labels, by the name of their constant in
// LanguageKeyConstants. Stored in screen data as its number, so the order never changes; the
// members come from LanguageKeys.def.

#include <cstdint>
#include <optional>
#include <string_view>

enum class KeyName : std::int32_t {
#define LANGUAGE_KEY(name, key) name,
#define LANGUAGE_KEY_EXTRA(name, key)
#include "localisation/LanguageKeys.def"
#undef LANGUAGE_KEY
#undef LANGUAGE_KEY_EXTRA
};

// Number of members (values 0 .. KEY_NAME_COUNT - 1).
inline constexpr std::int32_t KEY_NAME_COUNT = 0
#define LANGUAGE_KEY(name, key) +1
#define LANGUAGE_KEY_EXTRA(name, key)
#include "localisation/LanguageKeys.def"
#undef LANGUAGE_KEY
#undef LANGUAGE_KEY_EXTRA
    ;

// Member name ("PLAY_KEY"); empty for a number outside the enumeration.
std::string_view ToString(KeyName name);

// The member of exactly that name; nothing when no member has it.
std::optional<KeyName> KeyNameFromName(std::string_view name);
