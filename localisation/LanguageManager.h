#pragma once
// The single, long-lived owner of the interface language: decides which GameLanguages value is
// in force (AUTO follows the device), loads that language's three files into one dictionary and
// answers every lookup of a translated text. Created with the first scenes; survives scene
// changes; a later copy destroys its own object. Main thread only, except the published language
// code (Kestrova::LanguageCode), which the database reads on its workers.

#include <string>
#include <string_view>

#include "core/GameLanguages.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/SystemLanguage.h"
#include "localisation/LanguageDictionary.h"

namespace engine {
class Text;
}

class LanguageManager : public engine::Component, public engine::SingleInstance<LanguageManager> {
public:
    static constexpr std::string_view loggerClassName = "LanguageManager";
    static constexpr std::string_view OBJECT_NAME = "LanguageManager";

    static constexpr std::string_view IN_GAME_FOLDER = "InGameTranslations";
    static constexpr std::string_view RTG_FOLDER = "RTGTranslations";
    static constexpr std::string_view ABOUT_FOLDER = "AboutTranslations";

    // Settings of the scene; set them before the object wakes (or call ReInit afterwards).
    bool isEnabledSmallXml = true;   // true: SmallXmlReader, false: StandardXmlReader
    bool isEnabledDebugLog = false;  // logs every loaded entry
    Kestrova::GameLanguages gameLanguage = Kestrova::GameLanguages::AUTO;
    bool langFromPrefs = true;  // take gameLanguage from PrefsManager on creation, if it exists
    // Code of the loaded files, set after every load; read it off the main thread only through
    // Kestrova::LanguageCode::Current().
    std::string currentCountryCode = "en";

    // The single instance, or nullptr before the first manager woke.
    static LanguageManager* Instance() { return GetInstance(); }

    // Empties the dictionary and loads the files of the language now in gameLanguage.
    void ReInit();

    // The text of key; the empty string (and a warning) when the key is absent.
    std::string GetLangString(std::string_view key) const;
    // The text of key; defaultValue (and a warning) when the key is absent.
    std::string GetLangStringWithDefault(std::string_view key, std::string_view defaultValue) const;

    // Puts the text of key into the label. False (with a warning) when the label is null or the
    // text is missing or empty; the label then keeps its own text.
    bool TranslateText(engine::Text* textLabel, std::string_view key) const;
    // Puts the text of key, or defaultVal when it is missing, into the label; false when the
    // label is null.
    bool TranslateTextWithDefault(engine::Text* textLabel, std::string_view key,
                                  std::string_view defaultVal) const;

    // The device language a GameLanguages value stands for; AUTO gives the device's language now,
    // a number outside the enumeration English.
    static engine::SystemLanguage GetGameLanguage(Kestrova::GameLanguages language);
    engine::SystemLanguage GetGameLanguage() const { return GetGameLanguage(gameLanguage); }
    // "zh-rCN" for the Chinese device languages, the code of the other twelve of the table,
    // "en" for every other device language.
    static std::string_view GetCountryCode(engine::SystemLanguage language);
    std::string_view GetCountryCode() const { return GetCountryCode(GetGameLanguage()); }

    // Name of a language in the loaded language; "Auto" for AUTO, with no lookup.
    static std::string GetLanguageName(Kestrova::GameLanguages language);
    // Name of the language in force, and the country that goes with it.
    std::string GetLanguageName() const;
    std::string GetCountryName() const;

    // Resource file names of a language code ("pl" -> "pl_strings" ...).
    static std::string GetInGameLanguageFileName(std::string_view code);
    static std::string GetRTGLanguageFileName(std::string_view code);
    static std::string GetAboutLanguageFileName(std::string_view code);
    static std::string GetSocialLanguageFileName(std::string_view code);  // no such file is loaded

    static std::string TurnSlashToBr(std::string_view value);
    static std::string TurnNewLineToBr(std::string_view value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadLanguageFiles();
    // Reads one file into the dictionary; a missing or faulty file is logged and skipped.
    void LoadFile(const std::string& resourcePath);

    LanguageDictionary dictionary;
};
