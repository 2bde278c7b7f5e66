/*
 * Checks which language files a LanguageManager loads, what its lookups answer and what it logs.
 * Each test starts with English, Polish and Chinese files in the temporary assets folder and then
 * creates a manager, which loads a language as it wakes; the choice comes from the stored setting,
 * the manager's own field or the device. The expectations read the manager as well as LanguageCode
 * and TextLookup, which follow the living manager. Only one manager can stay alive, so a test that
 * wants a fresh one first calls Destroy and then Step.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LanguageCode.h"
#include "core/PrefsManager.h"
#include "core/TextLookup.h"
#include "engine/core/Lifetime.h"
#include "tests/localisation/LanguageManagerFixture.h"

using engine::LogLevel;
using engine::SystemLanguage;
using Kestrova::GameLanguages;

namespace {

// The entry named empty exists with no text, which keeps "found but empty" apart from "missing",
// and en_only has no Polish counterpart. There is no en_lang_name, so the English name has to come
// from the built-in default. The debug-log test expects a count of 5, the number of entries here.
constexpr std::string_view EN_ENTRIES =
    R"(<string name="lang_abbr">EN</string>
<string name="play">Play</string>
<string name="empty"></string>
<string name="en_only">Only in English</string>
<string name="pl_lang_name">Polish</string>)";
// The Polish name differs from the English file's "Polish", so a test can tell which file
// answered. A de_lang_name is left out, which makes the German name fall back to its default with
// a warning.
constexpr std::string_view PL_ENTRIES =
    R"(<string name="lang_abbr">PL</string>
<string name="play">Graj</string>
<string name="pl_lang_name">Polski</string>
<string name="pl_country">Polska</string>
<string name="en_lang_name">Angielski</string>)";

class LanguageManagerTest : public LanguageManagerFixture {
protected:
    void SetUp() override {
        LanguageManagerFixture::SetUp();
        WriteLanguage("en", EN_ENTRIES, R"(<string name="rtg_lang_abbr">EN</string>)",
                      R"(<string name="aboutGameVersion">Game version:</string>)");
        WriteLanguage("pl", PL_ENTRIES);
        WriteLanguage("zh-rCN", R"(<string name="lang_abbr">ZH</string>)");
    }
};

// Which files a device language plays with, on the first start (stored language AUTO).
TEST_F(LanguageManagerTest, FirstStartFollowsTheDeviceLanguage) {
    // Czech, Thai and Unknown end at English, and Traditional Chinese is served by the zh-rCN
    // files.
    const struct {
        SystemLanguage device;
        std::string_view code;
        std::string_view abbreviation;
    } cases[] = {
        {SystemLanguage::Czech, "en", "EN"},
        {SystemLanguage::Thai, "en", "EN"},
        {SystemLanguage::Unknown, "en", "EN"},
        {SystemLanguage::Polish, "pl", "PL"},
        {SystemLanguage::ChineseTraditional, "zh-rCN", "ZH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.device)));
        // The override has to come before CreateManager, because the manager picks its language
        // while waking.
        engine::Application::SetSystemLanguageOverride(c.device);
        LanguageManager& manager = CreateManager();
        // The field keeps AUTO after loading; the language that was really chosen shows only in
        // the country code.
        EXPECT_EQ(manager.gameLanguage, GameLanguages::AUTO);
        EXPECT_EQ(manager.currentCountryCode, c.code);
        EXPECT_EQ(Kestrova::LanguageCode::Current(), c.code);
        EXPECT_EQ(manager.GetLangString("lang_abbr"), c.abbreviation);
        EXPECT_TRUE(log.Contains(
            LogLevel::Info, "LanguageManager LoadLanguageFile: " + std::string(c.abbreviation) +
                                ", SystemLanguage: " + std::string(ToString(c.device))));
        // The manager must be gone before the next case, or the new one would give way to it and
        // the next device language would never be tried.
        engine::Destroy(manager.gameObject());
        runtime.Step(0.f);
        EXPECT_EQ(LanguageManager::Instance(), nullptr);
    }
}

TEST_F(LanguageManagerTest, TheStoredLanguageWinsWhenTheSettingsStoreExists) {
    engine::PlayerPrefs::SetInt("defaultMode", 1);
    engine::PlayerPrefs::SetInt("language", static_cast<int>(GameLanguages::POLISH));
    // The result is dropped because the call is made only so that the settings store exists before
    // the manager wakes. It follows the SetInt calls so that the values are already in place.
    Kestrova::PrefsManager::Instance();

    LanguageManager& fromPrefs = CreateManager();
    EXPECT_EQ(fromPrefs.gameLanguage, GameLanguages::POLISH);
    EXPECT_EQ(fromPrefs.currentCountryCode, "pl");
    engine::Destroy(fromPrefs.gameObject());
    runtime.Step(0.f);

    // POLISH is still stored at this point, so getting zh-rCN proves that langFromPrefs = false
    // makes the field win.
    LanguageManager& configured = CreateManager([](LanguageManager& m) {
        m.langFromPrefs = false;
        m.gameLanguage = GameLanguages::CHINESE;
    });
    EXPECT_EQ(configured.currentCountryCode, "zh-rCN");
}

TEST_F(LanguageManagerTest, AnUnknownStoredLanguageIsLoggedAndFollowsTheDevice) {
    engine::PlayerPrefs::SetInt("defaultMode", 1);
    engine::PlayerPrefs::SetInt("language", 77);
    Kestrova::PrefsManager::Instance();
    // Polish is used as the device language because an English result could not be told from the
    // general fallback.
    engine::Application::SetSystemLanguageOverride(SystemLanguage::Polish);
    LanguageManager& manager = CreateManager();
    EXPECT_EQ(manager.gameLanguage, GameLanguages::AUTO);
    EXPECT_EQ(manager.currentCountryCode, "pl");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LanguageManager stored language 77 is unknown"));
}

TEST_F(LanguageManagerTest, LookupsAnswerTheTextOrTheDefaultAndWarnOnce) {
    const LanguageManager& manager = CreateManager();
    // Loading writes log lines of its own; clearing them lets each case count its warnings from
    // zero.
    log.Clear();
    // An entry with empty text is an answer: the key empty gives "" even when "Default" is
    // offered, and no warning. Keys are case-sensitive, so Play fails where play succeeds. The
    // default comes back as given, with {0} left unfilled.
    const struct {
        std::string_view key;
        const char* defaultValue;  // nullptr: GetLangString
        std::string_view expected;
        std::string_view warning;  // empty: none
    } cases[] = {
        {"play", nullptr, "Play", ""},
        {"play", "Start", "Play", ""},
        {"empty", nullptr, "", ""},
        {"empty", "Default", "", ""},
        {"aboutGameVersion", nullptr, "Game version:", ""},
        {"Play", nullptr, "",
         "LanguageManager GetLangString method failed for key: Play. Empty string is used"},
        {"absent", "Fallback {0}", "Fallback {0}",
         "LanguageManager GetLangStringWithDefault method failed for key: absent. Default value: "
         "Fallback {0} is used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        const std::string text = c.defaultValue == nullptr
                                     ? manager.GetLangString(c.key)
                                     : manager.GetLangStringWithDefault(c.key, c.defaultValue);
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warning.empty() ? 0 : 1);
        if (!c.warning.empty()) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        }
        log.Clear();
    }
}

TEST_F(LanguageManagerTest, CoreLookupsGoThroughTheManagerWhileItLives) {
    LanguageManager& manager = CreateManager();
    // The default "x" differs from the stored text, so "Play" can only have come through the
    // manager.
    EXPECT_EQ(Kestrova::TextLookup::GetLangStringWithDefault("play", "x"), "Play");
    EXPECT_EQ(Kestrova::TextLookup::GetLangStringWithDefault("absent", "Default"), "Default");
    engine::Destroy(manager.gameObject());
    runtime.Step(0.f);
    EXPECT_FALSE(Kestrova::TextLookup::IsInstalled());
}

TEST_F(LanguageManagerTest, ReInitAnswersInTheNewLanguageOnly) {
    LanguageManager& manager = CreateManager();
    ASSERT_EQ(manager.GetLangString("en_only"), "Only in English");
    // Setting the field alone leaves the old texts loaded; ReInit is what reads the new files.
    manager.gameLanguage = GameLanguages::POLISH;
    manager.ReInit();
    EXPECT_EQ(manager.currentCountryCode, "pl");
    EXPECT_EQ(manager.GetLangString("play"), "Graj");
    // Getting the default shows that ReInit drops the old table instead of laying the Polish
    // entries over the English ones.
    EXPECT_EQ(manager.GetLangStringWithDefault("en_only", "gone"), "gone");
    EXPECT_EQ(Kestrova::LanguageCode::Current(), "pl");
}

TEST_F(LanguageManagerTest, NamesComeFromTheLoadedLanguage) {
    LanguageManager& manager = CreateManager([](LanguageManager& m) {
        m.langFromPrefs = false;
        m.gameLanguage = GameLanguages::POLISH;
    });
    log.Clear();
    EXPECT_EQ(LanguageManager::GetLanguageName(GameLanguages::AUTO), "Auto");
    // AUTO has a name of its own that needs no entry, so asking for it must not warn.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(LanguageManager::GetLanguageName(GameLanguages::POLISH), "Polski");
    EXPECT_EQ(manager.GetLanguageName(), "Polski");
    EXPECT_EQ(manager.GetCountryName(), "Polska");
    EXPECT_EQ(LanguageManager::GetLanguageName(GameLanguages::GERMAN), "Deutsch");  // default
    EXPECT_EQ(log.Count(LogLevel::Warning, "de_lang_name"), 1);

    // AUTO on a Thai device means English, so the name asked for is now en_lang_name. The loaded
    // table is still Polish and answers "Angielski". After ReInit the English files have neither
    // that name nor a country entry, and the built-in defaults appear.
    manager.gameLanguage = GameLanguages::AUTO;
    engine::Application::SetSystemLanguageOverride(SystemLanguage::Thai);
    EXPECT_EQ(manager.GetLanguageName(), "Angielski");  // the Polish files until the reload
    manager.ReInit();
    EXPECT_EQ(manager.GetLanguageName(), "English");
    EXPECT_EQ(manager.GetCountryName(), "United Kingdom");
}

TEST_F(LanguageManagerTest, ALaterCopyDestroysItselfAndTheFirstStays) {
    LanguageManager& first = CreateManager();
    LanguageManager& second = CreateManager();
    runtime.Step(0.f);
    EXPECT_EQ(LanguageManager::Instance(), &first);
    EXPECT_NE(LanguageManager::Instance(), &second);
    // The copy's end must not take away the lookup that the first manager installed.
    EXPECT_TRUE(Kestrova::TextLookup::IsInstalled());
}

TEST_F(LanguageManagerTest, TheDebugSwitchLogsEveryEntryWithTheReadersOwnLine) {
    CreateManager([](LanguageManager& m) { m.isEnabledDebugLog = true; });
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "LanguageManager Language node: key: play value: Play"));
    // The flag selects between two file readers whose log lines differ: "Language node" before the
    // change, "LanguageElement" after it. It takes effect only when the files are read again,
    // hence the ReInit.
    LanguageManager::Instance()->isEnabledSmallXml = false;
    LanguageManager::Instance()->ReInit();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "LanguageManager Language count: 5"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "LanguageManager LanguageElement: key: play value: Play"));
}

}  // namespace
