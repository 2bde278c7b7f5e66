/*
 * Settles which language is in force, loads its files into the dictionary and serves texts from
 * it. Awake claims the single instance, takes the stored language if asked to, loads the files and
 * only then installs the lookup that other code reaches through TextLookup. GetGameLanguage turns
 * the setting into a device language, and the language table turns that into a file code, a name
 * and a country. Changing gameLanguage alone loads nothing: ReInit must follow, or the dictionary
 * and published code stay with the previous language.
 */
#include "localisation/LanguageManager.h"

#include "core/LanguageCode.h"
#include "core/PrefsManager.h"
#include "core/TextLookup.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/Resources.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Text.h"
#include "localisation/GameLanguageTable.h"
#include "localisation/LanguageText.h"
#include "localisation/SmallXmlReader.h"
#include "localisation/StandardXmlReader.h"

using engine::SystemLanguage;
using Kestrova::GameLanguages;

namespace {

constexpr std::string_view AUTO_NAME = "Auto";

const GameLanguageInfo& PlayedLanguage(SystemLanguage deviceLanguage) {
    // Device languages without a row in the table are played in English, so callers always get a
    // usable row.
    const GameLanguageInfo* info = GameLanguageTable::FindByDevice(deviceLanguage);
    return info != nullptr ? *info : GameLanguageTable::English();
}

std::string LookUp(std::string_view key, std::string_view defaultValue) {
    // The manager is looked up at each call rather than kept, so before one exists, or after it
    // has gone, callers simply get their default.
    const LanguageManager* manager = LanguageManager::Instance();
    return manager != nullptr ? manager->GetLangStringWithDefault(key, defaultValue)
                              : std::string(defaultValue);
}

}  // namespace

void LanguageManager::Awake() {
    // A copy that loses the claim stops here, before it can load files or replace the installed
    // lookup.
    if (!ClaimSingleInstance(*this)) {
        return;
    }
    if (langFromPrefs) {
        // Without a PrefsManager the value set in the scene stays in force.
        if (const Kestrova::PrefsManager* prefs = Kestrova::PrefsManager::GetInstance()) {
            gameLanguage = prefs->GameLanguage();
            // AUTO is let through before the table is asked, because it stands for the device's
            // choice and not for a language of its own.
            if (gameLanguage != GameLanguages::AUTO &&
                GameLanguageTable::Find(gameLanguage) == nullptr) {
                engine::Debug::LogWarning(
                    engine::Format("{0} stored language {1} is unknown; AUTO is used",
                                   loggerClassName, static_cast<int>(gameLanguage)));
                // GetGameLanguage would turn an unknown number into English; resetting it to AUTO
                // makes the game follow the device instead.
                gameLanguage = GameLanguages::AUTO;
            }
        }
    }
    LoadLanguageFiles();
    // Installed after the load, so the first text asked for through it meets a filled dictionary.
    // The lambda captures nothing and therefore cannot hold on to a destroyed manager.
    Kestrova::TextLookup::Install([](std::string_view key, std::string_view defaultValue) {
        return LookUp(key, defaultValue);
    });
}

void LanguageManager::OnDestroy() {
    // A rejected copy is destroyed too, and must not remove the lookup of the manager still in
    // use. The test has to come before the release, while the instance can still be compared.
    if (Instance() == this) {
        Kestrova::TextLookup::Reset();
    }
    ReleaseSingleInstance(*this);
}

void LanguageManager::ReInit() {
    // Add keeps the first text of a key, so without this the previous language's texts would win
    // over the newly loaded ones.
    dictionary.Clear();
    LoadLanguageFiles();
}

void LanguageManager::LoadLanguageFiles() {
    const std::string code(GetCountryCode());
    // Load order is precedence: a key found in both the in-game and the about file keeps its
    // in-game text. Code "pl" loads InGameTranslations/pl_strings, then
    // RTGTranslations/pl_rtg_strings, then AboutTranslations/pl_about_strings.
    LoadFile(std::string(IN_GAME_FOLDER) + "/" + GetInGameLanguageFileName(code));
    LoadFile(std::string(RTG_FOLDER) + "/" + GetRTGLanguageFileName(code));
    LoadFile(std::string(ABOUT_FOLDER) + "/" + GetAboutLanguageFileName(code));

    // This happens even when files were missing, so the code tells which language was chosen, not
    // that its texts were found.
    currentCountryCode = std::string(GetCountryCode());
    Kestrova::LanguageCode::Publish(currentCountryCode);
    // Labels laid out from now on pick the CJK face of the new language first.
    engine::Text::SetDefaultLanguage(engine::TextLanguageForCode(currentCountryCode));
    engine::Debug::Log(engine::Format("{0} LoadLanguageFile: {1}, SystemLanguage: {2}",
                                      loggerClassName, GetLangString("lang_abbr"),
                                      engine::Application::systemLanguage()));
}

void LanguageManager::LoadFile(const std::string& resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    // Only this file is given up; the caller goes on with the next one, and keys that stay absent
    // are reported when they are looked up.
    if (!text) {
        engine::Debug::LogWarning(engine::Format(
            "{0} LoadLanguageFile: language file {1} is missing", loggerClassName, resourcePath));
        return;
    }
    const LanguageFileContent content =
        isEnabledSmallXml ? SmallXmlReader::Read(*text) : StandardXmlReader::Read(*text);
    // Faults are only logged; the entries read in spite of them are still added below.
    for (const std::string& problem : content.problems) {
        engine::Debug::LogWarning(engine::Format("{0} LoadLanguageFile: language file {1}: {2}",
                                                 loggerClassName, resourcePath, problem));
    }
    if (isEnabledDebugLog) {
        if (!isEnabledSmallXml) {
            engine::Debug::Log(
                engine::Format("{0} Language count: {1}", loggerClassName, content.entries.size()));
        }
        const std::string_view line = isEnabledSmallXml
                                          ? "{0} Language node: key: {1} value: {2}"
                                          : "{0} LanguageElement: key: {1} value: {2}";
        for (const LanguageEntry& entry : content.entries) {
            engine::Debug::Log(engine::Format(line, loggerClassName, entry.key, entry.value));
        }
    }
    // Add runs once, as the range of the loop, so the entries go in before the first repeat is
    // logged.
    for (const std::string& key : dictionary.Add(content.entries)) {
        engine::Debug::LogWarning(
            engine::Format("{0} LoadLanguageFile: language file {1}: key {2} was loaded before; "
                           "the first text is kept",
                           loggerClassName, resourcePath, key));
    }
}

std::string LanguageManager::GetLangString(std::string_view key) const {
    // A key present with an empty text counts as found: the result is empty, but no warning is
    // logged.
    if (const std::string* text = dictionary.Find(key)) {
        return *text;
    }
    engine::Debug::LogWarning(
        engine::Format("{0} GetLangString method failed for key: {1}. Empty string is used",
                       loggerClassName, key));
    return {};
}

std::string LanguageManager::GetLangStringWithDefault(std::string_view key,
                                                      std::string_view defaultValue) const {
    // The default replaces only an absent key; a key whose text is empty gives back the empty
    // text.
    if (const std::string* text = dictionary.Find(key)) {
        return *text;
    }
    engine::Debug::LogWarning(engine::Format(
        "{0} GetLangStringWithDefault method failed for key: {1}. Default value: {2} is used",
        loggerClassName, key, defaultValue));
    return std::string(defaultValue);
}

bool LanguageManager::TranslateText(engine::Text* textLabel, std::string_view key) const {
    // The lookup comes before the null test, so an absent key logs two warnings, one from
    // GetLangString and one from here.
    std::string text = GetLangString(key);
    if (text.empty() || textLabel == nullptr) {
        engine::Debug::LogWarning(
            engine::Format("{0} TranslateText method failed for key: {1}", loggerClassName, key));
        return false;
    }
    textLabel->SetText(std::move(text));
    return true;
}

bool LanguageManager::TranslateTextWithDefault(engine::Text* textLabel, std::string_view key,
                                               std::string_view defaultVal) const {
    // An absent key is no failure here: the label gets defaultVal and the result is true, even if
    // that default is empty and blanks the label.
    std::string text = GetLangStringWithDefault(key, defaultVal);
    if (textLabel == nullptr) {
        // The label is named as the log prints a missing object: by nothing.
        engine::Debug::LogWarning(engine::Format(
            "{0} TranslateTextWithDefault method failed for key: {1}. {2} label is null",
            loggerClassName, key, ""));
        return false;
    }
    textLabel->SetText(std::move(text));
    return true;
}

SystemLanguage LanguageManager::GetGameLanguage(GameLanguages language) {
    if (language == GameLanguages::AUTO) {
        return engine::Application::systemLanguage();
    }
    const GameLanguageInfo* info = GameLanguageTable::Find(language);
    // Numbers without a table row, such as one assigned to gameLanguage after waking, fall back to
    // English.
    return info != nullptr ? info->deviceLanguage : SystemLanguage::English;
}

std::string_view LanguageManager::GetCountryCode(SystemLanguage language) {
    return PlayedLanguage(language).code;
}

std::string LanguageManager::GetLanguageName(GameLanguages language) {
    if (language == GameLanguages::AUTO) {
        return std::string(AUTO_NAME);
    }
    const GameLanguageInfo* info = GameLanguageTable::Find(language);
    const GameLanguageInfo& shown = info != nullptr ? *info : GameLanguageTable::English();
    // The name is itself a translated text, so it appears in the loaded language, with the table's
    // default name when its key is absent or no manager exists.
    return LookUp(shown.nameKey, shown.defaultName);
}

std::string LanguageManager::GetLanguageName() const {
    // GetGameLanguage resolves AUTO to the device's language first, so the player sees the
    // language actually played and not AUTO_NAME.
    const GameLanguageInfo& played = PlayedLanguage(GetGameLanguage());
    return LookUp(played.nameKey, played.defaultName);
}

std::string LanguageManager::GetCountryName() const {
    // Takes the same row as the language name, so both always describe the same language.
    const GameLanguageInfo& played = PlayedLanguage(GetGameLanguage());
    return LookUp(played.countryKey, played.defaultCountry);
}

std::string LanguageManager::GetInGameLanguageFileName(std::string_view code) {
    // The bare resource name; LoadLanguageFiles puts the folder in front.
    return engine::Format("{0}_strings", code);
}

std::string LanguageManager::GetRTGLanguageFileName(std::string_view code) {
    return engine::Format("{0}_rtg_strings", code);
}

std::string LanguageManager::GetAboutLanguageFileName(std::string_view code) {
    return engine::Format("{0}_about_strings", code);
}

std::string LanguageManager::GetSocialLanguageFileName(std::string_view code) {
    return engine::Format("{0}_social_strings", code);
}

std::string LanguageManager::TurnSlashToBr(std::string_view value) {
    return LanguageText::TurnSlashToBr(value);
}

std::string LanguageManager::TurnNewLineToBr(std::string_view value) {
    return LanguageText::TurnNewLineToBr(value);
}
