/*
 * Runs a table of locale names through SystemLanguageFromLocale and compares a few ToString
 * results with literal names. Names the mapping does not know, the "C" and "POSIX" locales and an
 * empty string all have to end as Unknown.
 */
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SystemLanguageTest, LocaleNamesMapToTheirLanguage) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // The rows vary what follows the language: nothing, a territory, an encoding after '.', or a
    // modifier after '@'. For zh the rest decides the result: CN and SG give Simplified, TW, HK
    // and Hant give Traditional, and a bare zh stays the general Chinese value. "PL" shows that
    // upper case is accepted.
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"en_GB", SystemLanguage::English},
        {"pl_PL.UTF-8", SystemLanguage::Polish},
        {"de_DE@euro", SystemLanguage::German},
        {"fr_CA.utf8", SystemLanguage::French},
        {"it_IT", SystemLanguage::Italian},
        {"es_ES", SystemLanguage::Spanish},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"nl_NL", SystemLanguage::Dutch},
        {"sv_SE", SystemLanguage::Swedish},
        {"tr_TR", SystemLanguage::Turkish},
        {"cs_CZ", SystemLanguage::Czech},
        {"th_TH", SystemLanguage::Thai},
        {"nb_NO", SystemLanguage::Norwegian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"PL", SystemLanguage::Polish},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const Case& testCase : cases) {
        // The locale is streamed so that a failing row names itself, and EXPECT lets the rows
        // after it still run.
        EXPECT_EQ(SystemLanguageFromLocale(testCase.locale), testCase.expected) << testCase.locale;
    }
}

TEST(SystemLanguageTest, NamesAreTheEnumeratorNames) {
    EXPECT_EQ(ToString(SystemLanguage::English), "English");
    EXPECT_EQ(ToString(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(ToString(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(ToString(SystemLanguage::Unknown), "Unknown");
}

}  // namespace
}  // namespace engine
