/*
 * Holds the constant table of interface languages and finds its rows by game language or by device
 * language. Both searches run from the front and return a pointer into the table, which lives as
 * long as the program, so callers must not free it and may keep it. A search without a match gives
 * null and picks no replacement; that choice is left to the caller, who can take the row from
 * English().
 */
#include "localisation/GameLanguageTable.h"

#include <array>

using engine::SystemLanguage;
using Kestrova::GameLanguages;

namespace {

// Each language is named in its own script and each country as a noun; the English file
// carries the same texts.
constexpr std::array<GameLanguageInfo, 14> LANGUAGES = {{
    {GameLanguages::ENGLISH, SystemLanguage::English, "en", "en_lang_name", "English", "en_country",
     "United Kingdom"},
    {GameLanguages::POLISH, SystemLanguage::Polish, "pl", "pl_lang_name", "Polski", "pl_country",
     "Poland"},
    {GameLanguages::GERMAN, SystemLanguage::German, "de", "de_lang_name", "Deutsch", "de_country",
     "Germany"},
    {GameLanguages::FRENCH, SystemLanguage::French, "fr", "fr_lang_name", "Français", "fr_country",
     "France"},
    {GameLanguages::ITALIAN, SystemLanguage::Italian, "it", "it_lang_name", "Italiano",
     "it_country", "Italy"},
    {GameLanguages::SPANISH, SystemLanguage::Spanish, "es", "es_lang_name", "Español", "es_country",
     "Spain"},
    {GameLanguages::PORTUGUESE, SystemLanguage::Portuguese, "pt", "pt_lang_name", "Português",
     "pt_country", "Portugal"},
    {GameLanguages::RUSSIAN, SystemLanguage::Russian, "ru", "ru_lang_name", "Русский", "ru_country",
     "Russia"},
    {GameLanguages::KOREAN, SystemLanguage::Korean, "ko", "ko_lang_name", "한국어", "ko_country",
     "South Korea"},
    {GameLanguages::JAPANESE, SystemLanguage::Japanese, "ja", "ja_lang_name", "日本語",
     "ja_country", "Japan"},
    {GameLanguages::DUTCH, SystemLanguage::Dutch, "nl", "nl_lang_name", "Nederlands", "nl_country",
     "Netherlands"},
    {GameLanguages::SWEDISH, SystemLanguage::Swedish, "sv", "sv_lang_name", "Svenska", "sv_country",
     "Sweden"},
    {GameLanguages::TURKISH, SystemLanguage::Turkish, "tr", "tr_lang_name", "Türkçe", "tr_country",
     "Turkey"},
    {GameLanguages::CHINESE, SystemLanguage::ChineseSimplified, "zh-rCN", "zh-rCN_lang_name",
     "简体中文", "zh-rCN_country", "China"},
}};

}  // namespace

// The span looks straight at the table, so nothing is copied and the rows can't be changed through
// it.
std::span<const GameLanguageInfo> GameLanguageTable::Languages() {
    return LANGUAGES;
}

// Compares the stored language instead of using the value as an index, so AUTO or a stray number
// ends in nullptr and not in a read outside the array.
const GameLanguageInfo* GameLanguageTable::Find(GameLanguages language) {
    for (const GameLanguageInfo& info : LANGUAGES) {
        if (info.language == language) {
            return &info;
        }
    }
    return nullptr;
}

// The Chinese row carries ChineseSimplified as its device language, so the other two Chinese
// values are turned into it before the search. ChineseTraditional, for example, finds the row with
// the code "zh-rCN"; without this step it would match no row.
const GameLanguageInfo* GameLanguageTable::FindByDevice(SystemLanguage language) {
    if (language == SystemLanguage::Chinese || language == SystemLanguage::ChineseTraditional) {
        language = SystemLanguage::ChineseSimplified;
    }
    for (const GameLanguageInfo& info : LANGUAGES) {
        if (info.deviceLanguage == language) {
            return &info;
        }
    }
    return nullptr;
}

// Depends on English being the first row, so a new row must not be put before it.
const GameLanguageInfo& GameLanguageTable::English() {
    return LANGUAGES.front();
}
