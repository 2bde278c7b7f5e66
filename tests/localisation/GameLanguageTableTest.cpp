/*
 * Checks how device languages and the game's own language choices lead to the codes that
 * translation file names are built from. Two tests go through LanguageManager with lists of
 * expected pairs, one straight from device language to code and one from game language by way of
 * device language. Another walks the rows of GameLanguageTable and looks each one up again. Values
 * without a row of their own end at English. The device language is overridden for one test and
 * has to be restored there, since the setting is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "localisation/GameLanguageTable.h"
#include "localisation/LanguageManager.h"

using engine::SystemLanguage;
using Kestrova::GameLanguages;

namespace {

// The three Chinese values share one code. Czech, Thai, Arabic and Ukrainian fall back to "en",
// and so does 999, a number cast to the type to stand for an unexpected value.
TEST(GameLanguageTableTest, EveryDeviceLanguageMapsToTheCodeItPlaysIn) {
    const struct {
        SystemLanguage device;
        std::string_view code;
    } cases[] = {
        {SystemLanguage::Chinese, "zh-rCN"},
        {SystemLanguage::ChineseSimplified, "zh-rCN"},
        {SystemLanguage::ChineseTraditional, "zh-rCN"},
        {SystemLanguage::Dutch, "nl"},
        {SystemLanguage::French, "fr"},
        {SystemLanguage::German, "de"},
        {SystemLanguage::Italian, "it"},
        {SystemLanguage::Japanese, "ja"},
        {SystemLanguage::Korean, "ko"},
        {SystemLanguage::Polish, "pl"},
        {SystemLanguage::Portuguese, "pt"},
        {SystemLanguage::Russian, "ru"},
        {SystemLanguage::Spanish, "es"},
        {SystemLanguage::Swedish, "sv"},
        {SystemLanguage::Turkish, "tr"},
        {SystemLanguage::English, "en"},
        {SystemLanguage::Czech, "en"},
        {SystemLanguage::Thai, "en"},
        {SystemLanguage::Arabic, "en"},
        {SystemLanguage::Ukrainian, "en"},
        {SystemLanguage::Unknown, "en"},
        {static_cast<SystemLanguage>(999), "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageManager::GetCountryCode(c.device), c.code) << ToString(c.device);
    }
}

TEST(GameLanguageTableTest, EachGameLanguageStandsForItsDeviceLanguage) {
    // Pins the device language, so the AUTO row does not depend on the machine. AUTO must give
    // Czech itself; only the second step, from device to code, turns that into "en". The casts 15
    // and -1 lie outside the table's 1 to 14 and give English.
    engine::Application::SetSystemLanguageOverride(SystemLanguage::Czech);
    const struct {
        GameLanguages language;
        SystemLanguage device;
        std::string_view code;
    } cases[] = {
        {GameLanguages::AUTO, SystemLanguage::Czech, "en"},
        {GameLanguages::ENGLISH, SystemLanguage::English, "en"},
        {GameLanguages::POLISH, SystemLanguage::Polish, "pl"},
        {GameLanguages::JAPANESE, SystemLanguage::Japanese, "ja"},
        {GameLanguages::CHINESE, SystemLanguage::ChineseSimplified, "zh-rCN"},
        {static_cast<GameLanguages>(15), SystemLanguage::English, "en"},
        {static_cast<GameLanguages>(-1), SystemLanguage::English, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        EXPECT_EQ(LanguageManager::GetGameLanguage(c.language), c.device);
        EXPECT_EQ(LanguageManager::GetCountryCode(LanguageManager::GetGameLanguage(c.language)),
                  c.code);
    }
    // Reached even after a failed check, because the ones above are non-fatal; otherwise later
    // tests would still see Czech.
    engine::Application::SetSystemLanguageOverride(std::nullopt);
}

// The table round-trips: every language's device language leads back to it, and its keys are
// formed from its code.
TEST(GameLanguageTableTest, RowsAreConsistentWithTheirCodes) {
    ASSERT_EQ(GameLanguageTable::Languages().size(), 14u);
    int value = 1;
    for (const GameLanguageInfo& info : GameLanguageTable::Languages()) {
        SCOPED_TRACE(std::string(info.code));
        // The rows must stand in the order of their enum values, 1 to 14 without a gap.
        EXPECT_EQ(static_cast<int>(info.language), value++);
        // Comparing addresses means that the lookups must return the row in the table itself. Two
        // rows with the same device language would fail here.
        EXPECT_EQ(GameLanguageTable::FindByDevice(info.deviceLanguage), &info);
        EXPECT_EQ(GameLanguageTable::Find(info.language), &info);
        // For the code "pl" the keys are "pl_lang_name" and "pl_country".
        EXPECT_EQ(info.nameKey, std::string(info.code) + "_lang_name");
        EXPECT_EQ(info.countryKey, std::string(info.code) + "_country");
    }
    // AUTO is a choice and not a language, so it has no row.
    EXPECT_EQ(GameLanguageTable::Find(GameLanguages::AUTO), nullptr);
}

// In-game files have the plain ending, while the other kinds put their own word before it. The
// names carry no file extension.
TEST(GameLanguageTableTest, FileNamesAreFormedFromTheCode) {
    EXPECT_EQ(LanguageManager::GetInGameLanguageFileName("zh-rCN"), "zh-rCN_strings");
    EXPECT_EQ(LanguageManager::GetRTGLanguageFileName("pl"), "pl_rtg_strings");
    EXPECT_EQ(LanguageManager::GetAboutLanguageFileName("en"), "en_about_strings");
    EXPECT_EQ(LanguageManager::GetSocialLanguageFileName("de"), "de_social_strings");
}

}  // namespace
