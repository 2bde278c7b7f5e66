/*
 * Maps languages to their names and locale strings to languages, both from one table searched row
 * by row. A locale is cut down to its lower-case language code; "zh" is then settled by its
 * subtags, and other codes are looked up in the table first and in the aliases after it.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {

// The views point at string literals, so the name ToString() returns stays valid for the whole
// run. A new enumerator needs its own row, or ToString() answers "Unknown" for it.
struct LanguageEntry {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;  // ISO 639-1; empty when no locale maps to it directly
};

// The one name table of SystemLanguage.
constexpr std::array<LanguageEntry, 27> LANGUAGES{{
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Norwegian, "Norwegian", "no"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Unknown, "Unknown", ""},
}};

// Norwegian locales name the written standard rather than "no".
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 2> ALIASES{{
    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 can become.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Script or territory subtags after "zh", e.g. "CN", "TW", "Hant_TW".
SystemLanguage ChineseVariant(std::string_view subtags) {
    // The first subtag that is recognised decides, and others are skipped: "Hant_CN" gives
    // ChineseTraditional at "hant" and never reaches "cn".
    while (!subtags.empty()) {
        const std::size_t end = subtags.find_first_of("_-");
        const std::string tag = Lower(subtags.substr(0, end));
        if (tag == "cn" || tag == "sg" || tag == "hans") {
            return SystemLanguage::ChineseSimplified;
        }
        if (tag == "tw" || tag == "hk" || tag == "mo" || tag == "hant") {
            return SystemLanguage::ChineseTraditional;
        }
        // Without a further separator the rest becomes empty, which ends the loop after the last
        // subtag.
        subtags = end == std::string_view::npos ? std::string_view() : subtags.substr(end + 1);
    }
    return SystemLanguage::Chinese;
}

}  // namespace

std::string_view ToString(SystemLanguage language) {
    for (const LanguageEntry& entry : LANGUAGES) {
        if (entry.language == language) {
            return entry.name;
        }
    }
    // Reached only for a value without a row, such as an integer cast to the enum.
    return "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; some systems write '-' for '_'.
    const std::string_view beforeCodeset = locale.substr(0, locale.find_first_of(".@"));
    // "pl_PL.UTF-8" has become "pl_PL" by now, so the separator is at 2 and the code is "pl". For
    // "de" nothing is found, and substr() with npos takes the whole text.
    const std::size_t separator = beforeCodeset.find_first_of("_-");
    const std::string code = Lower(beforeCodeset.substr(0, separator));
    // Covers an empty locale as well as ones with nothing before the first mark, such as ".UTF-8"
    // or "_PL".
    if (code.empty()) {
        return SystemLanguage::Unknown;
    }
    if (code == "zh") {
        // For a bare "zh" the separator is npos, and npos + 1 would wrap to 0 and pass "zh" itself
        // as a subtag. The empty view makes ChineseVariant() return Chinese at once.
        return ChineseVariant(separator == std::string_view::npos
                                  ? std::string_view()
                                  : beforeCodeset.substr(separator + 1));
    }
    for (const LanguageEntry& entry : LANGUAGES) {
        if (!entry.code.empty() && entry.code == code) {
            return entry.language;
        }
    }
    // A table row has room for one code, so further codes for a language go in the aliases:
    // "nb_NO" gives "nb", matches no row and is found here as Norwegian.
    for (const auto& [alias, language] : ALIASES) {
        if (alias == code) {
            return language;
        }
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
