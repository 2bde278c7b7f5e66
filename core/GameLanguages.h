#pragma once
// The fifteen interface languages. Stored as their number under the settings key "language";
// the order is the stepping order of the settings screen and the language changer, and the
// names travel in the language-change message. AUTO follows the device's system language.
// The language functions (codes, names, device mapping) live in the localisation layer.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kestrova {

enum class GameLanguages : std::int32_t {
    AUTO = 0,
    ENGLISH = 1,
    POLISH = 2,
    GERMAN = 3,
    FRENCH = 4,
    ITALIAN = 5,
    SPANISH = 6,
    PORTUGUESE = 7,
    RUSSIAN = 8,
    KOREAN = 9,
    JAPANESE = 10,
    DUTCH = 11,
    SWEDISH = 12,
    TURKISH = 13,
    CHINESE = 14,
};

// Number of members, AUTO included.
inline constexpr std::int32_t GAME_LANGUAGES_COUNT = 15;

// Member name ("AUTO" ... "CHINESE"); empty for a number outside the enumeration.
std::string_view ToString(GameLanguages language);

// The member of that exact name, in value order; nothing when no member has it.
std::optional<GameLanguages> GameLanguagesFromName(std::string_view name);

}  // namespace Kestrova
