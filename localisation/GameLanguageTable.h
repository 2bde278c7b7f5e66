#pragma once
// What each of the fourteen interface languages stands for: the device language it matches, its
// language code (which names its files and the database's columns), and the keys and defaults of
// its name and country. AUTO has no row: it follows the device.

#include <span>
#include <string_view>

#include "core/GameLanguages.h"
#include "engine/platform/SystemLanguage.h"

struct GameLanguageInfo {
    Kestrova::GameLanguages language;
    engine::SystemLanguage deviceLanguage;
    std::string_view code;            // "en", "zh-rCN"
    std::string_view nameKey;         // "en_lang_name"
    std::string_view defaultName;     // "English"
    std::string_view countryKey;      // "en_country"
    std::string_view defaultCountry;  // "United Kingdom"
};

class GameLanguageTable {
public:
    // ENGLISH .. CHINESE in value order.
    static std::span<const GameLanguageInfo> Languages();

    // The row of a language; nullptr for AUTO and for numbers outside the enumeration.
    static const GameLanguageInfo* Find(Kestrova::GameLanguages language);

    // The row a device language plays in: all three Chinese device languages share the Chinese
    // row; nullptr for a device language the game has no files for (it plays in English).
    static const GameLanguageInfo* FindByDevice(engine::SystemLanguage language);

    static const GameLanguageInfo& English();
};
