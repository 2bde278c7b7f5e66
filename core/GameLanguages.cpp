/*
 * Converts game languages to their names and back through one table, so both directions agree.
 */
#include "core/GameLanguages.h"

#include "core/EnumTable.h"

namespace Kestrova {

namespace {

constexpr NameTable<GAME_LANGUAGES_COUNT> NAMES = {
    "AUTO",    "ENGLISH", "POLISH",   "GERMAN", "FRENCH",  "ITALIAN", "SPANISH", "PORTUGUESE",
    "RUSSIAN", "KOREAN",  "JAPANESE", "DUTCH",  "SWEDISH", "TURKISH", "CHINESE",
};

}  // namespace

std::string_view ToString(GameLanguages language) {
    return EntryOf(NAMES, language);
}

// The match is exact, including case: "POLISH" is found, "Polish" gives nullopt.
std::optional<GameLanguages> GameLanguagesFromName(std::string_view name) {
    return ValueOf<GameLanguages>(NAMES, name);
}

}  // namespace Kestrova
