#pragma once
// Every translation key of the game as a named constant, and the lookup of a key by the name of
// its constant, which screens use to turn a KeyName (or a name typed into label data) into the
// key of the language files. All of it is generated from LanguageKeys.def.

#include <span>
#include <string_view>

#include "localisation/KeyName.h"

class LanguageKeyConstants {
public:
#define LANGUAGE_KEY(name, key) static constexpr std::string_view name = key;
#define LANGUAGE_KEY_EXTRA(name, key) static constexpr std::string_view name = key;
#include "localisation/LanguageKeys.def"
#undef LANGUAGE_KEY
#undef LANGUAGE_KEY_EXTRA

    struct Constant {
        std::string_view name;  // "PLAY_KEY"
        std::string_view key;   // "play"
        bool inKeyName;         // a member of KeyName
    };

    // The key of the constant named exactly keyName (case-sensitive); empty when there is none,
    // which a translation treats as missing, so the label keeps its own text.
    static std::string_view GetKeyValue(std::string_view keyName);
    static std::string_view GetKeyValue(KeyName keyName);

    // Every constant: first the KeyName members in value order, then the others.
    static std::span<const Constant> AllConstants();
};
