#pragma once

#include <string_view>

namespace engine {

// The device's language as the platform reports it (not the game's own language list).
enum class SystemLanguage {
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hungarian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Unknown,
};

// The enumerator's name: "English", "ChineseSimplified", ...
std::string_view ToString(SystemLanguage language);

// Language of a POSIX locale name such as "pl_PL.UTF-8", "zh_TW", "de", "sr@latin".
// "zh_CN"/"zh_SG" give ChineseSimplified, "zh_TW"/"zh_HK"/"zh_MO" ChineseTraditional,
// a bare "zh" Chinese; "C", "POSIX", empty and unknown names give Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

}  // namespace engine
