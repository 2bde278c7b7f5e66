// The settings screen in every language: the language counter steps the game through all of
// them and back, relabelling the screen and the loader at once and every other screen when it
// is shown, and storing the language only on save. Pictures in six languages and two sizes are
// kept under artefacts/settings/ of the build folder, every label whole and apart.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/GameLanguages.h"
#include "core/PrefsManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "localisation/LanguageManager.h"
#include "menus/settings/KSVSettingsSceneController.h"
#include "menus/settings/SettingsScene.h"
#include "screens/KSVSceneLoader.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "tests/menus_settings/SettingsScreenPaths.h"
#include "tests/screens_statistics/ScreensHarness.h"

namespace Kestrova {
namespace {

using namespace settings_paths;
using testing::Screens;
using testing::ScreensSetup;
using Nav = KSVSceneLoadingHelper;

// This title belongs to a screen that is not showing when the language changes, so it tells
// whether a screen is relabelled on being shown.
constexpr const char* STATISTICS_TITLE = "StatisticsScene/StatisticsCanvas/TopBar/Row/Title";

// The settings scene comes first because the tests use it without a Show call. deviceLanguage is
// what AUTO resolves to; a language picked by the player is stored through prepareStore instead.
ScreensSetup SettingsFirst(std::string deviceLanguage, int width = 540, int height = 960) {
    ScreensSetup setup;
    setup.scenes = {std::string(Nav::SETTINGS_SCENE), std::string(Nav::STATISTICS_SCENE),
                    std::string(Nav::ABOUT_SCENE)};
    setup.language = std::move(deviceLanguage);
    setup.width = width;
    setup.height = height;
    setup.registerScreens = RegisterSettingsScene;
    return setup;
}

// Every label shows its whole translation in the language the manager now holds.
void ExpectSettingsIn(const Screens& screens, const std::string& where) {
    // A failed ASSERT in this helper leaves only the helper, and the calling test goes on. The
    // manager is read on each call, so the expected texts follow the language in force at that
    // moment.
    const LanguageManager* manager = LanguageManager::Instance();
    ASSERT_NE(manager, nullptr);
    for (const auto& [path, key] : LABEL_KEYS) {
        const std::string translated = manager->GetLangString(key);
        // Without this check a missing translation could pass unnoticed, as an empty label would
        // equal an empty text.
        ASSERT_FALSE(translated.empty()) << where << " " << key;
        EXPECT_EQ(screens.Text(path), translated) << where << " " << path;
    }
}

TEST(SettingsLanguage, TheCounterStepsTheGameThroughEveryLanguage) {
    Screens screens(SettingsFirst("pl"));  // AUTO plays in the device's Polish
    ASSERT_NE(screens.driver, nullptr);
    // A value's position is also its GameLanguages number. The casts between index and enum below
    // rest on that, so the list and the enum have to keep the same order.
    const std::vector<std::string> values = KSVSettingsSceneController::LanguageValues();
    const auto count = static_cast<std::int32_t>(values.size());
    LanguageManager& manager = *LanguageManager::Instance();
    ASSERT_EQ(manager.currentCountryCode, "pl");

    // The counter starts at AUTO, index 0, so step 1 lands on index 1. With Chinese last at 14
    // there are 15 values, and step 15 gives 15 % 15 = 0: the final tap wraps round to AUTO and
    // tests that as well.
    for (std::int32_t step = 1; step <= count; ++step) {
        const std::int32_t index = step % count;
        const std::string where(ToString(static_cast<GameLanguages>(index)));
        ASSERT_TRUE(screens.driver->Tap(LANGUAGE_PLUS)) << where;
        EXPECT_EQ(screens.Text(LANGUAGE_VALUE), values[static_cast<std::size_t>(index)]);
        EXPECT_EQ(static_cast<std::int32_t>(manager.gameLanguage), index) << where;
        // Two entries do not take their code from the counter's text: AUTO resolves to the
        // device's "pl", and index 10 is expected to load "ja".
        const std::string code = index == 0 ? "pl" : (index == 10 ? "ja" : values[index]);
        EXPECT_EQ(manager.currentCountryCode, code) << where;
        ExpectSettingsIn(screens, where);
        testing::ExpectLabelsFitApart(*screens.driver->Find("SettingsScene"));
        // The loader is not on screen here, so its text has to change with the tap itself and not
        // when it is next shown.
        EXPECT_EQ(KSVSceneLoader::FindInstance()->loadingTranslation,
                  manager.GetLangString("loading"))
            << where;
        // The stored value stays 0, AUTO, through all the steps. The fallback of -1 tells a key
        // that holds 0 from a key that is missing.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsManager::KEY_LANGUAGE, -1), 0) << where;

        // The trip to the statistics screen shows that an unsaved language reaches other screens
        // too. Coming back is needed for the next tap, and the next step shows that the counter
        // has kept its place.
        ASSERT_TRUE(screens.Show(Nav::STATISTICS_SCENE));
        EXPECT_EQ(screens.Text(STATISTICS_TITLE), manager.GetLangString("stats_title")) << where;
        ASSERT_TRUE(screens.Show(Nav::SETTINGS_SCENE));
    }

    // The loop ended on AUTO, so one step down wraps from 0 to the last entry, 14.
    ASSERT_TRUE(screens.driver->Tap(LANGUAGE_MINUS));
    EXPECT_EQ(screens.Text(LANGUAGE_VALUE), "zh-rCN");
    EXPECT_EQ(manager.gameLanguage, GameLanguages::CHINESE);
    ExpectSettingsIn(screens, "CHINESE");
    ASSERT_TRUE(screens.driver->Tap(SAVE_BUTTON));
    // First point in this test at which the store changes: from 0 to 14, the number of CHINESE.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsManager::KEY_LANGUAGE, -1), 14);
}

TEST(SettingsLanguage, ALanguageLeftUnsavedStaysForTheRunOnly) {
    Screens screens(SettingsFirst("en"));
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.driver->Tap(LANGUAGE_PLUS));  // auto -> en
    ASSERT_TRUE(screens.driver->Tap(LANGUAGE_PLUS));  // en -> pl
    screens.driver->PressBack();
    // Gives the back press two frames to be handled before the state is read.
    screens.driver->Step(2);
    // The running game and the store part here: the manager keeps Polish, while the key and
    // PrefsManager both still say AUTO, so the next start would follow the device again.
    EXPECT_EQ(LanguageManager::Instance()->gameLanguage, GameLanguages::POLISH);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsManager::KEY_LANGUAGE, -1), 0);
    EXPECT_EQ(PrefsManager::Instance().GameLanguage(), GameLanguages::AUTO);
}

// The device's language, and the language the player picked: the counter shows its code.
struct ShotCase {
    const char* language;
    GameLanguages picked;
    int width;
    int height;
};

// Leaves out the picked language, which the language text already tells apart in the cases below.
void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.language << " " << c.width << "x" << c.height;
}

class SettingsPictures : public ::testing::TestWithParam<ShotCase> {};

TEST_P(SettingsPictures, EveryLabelIsWholeAndApartAndThePictureIsKept) {
    const ShotCase& c = GetParam();
    ScreensSetup setup = SettingsFirst(c.language, c.width, c.height);
    // Capturing c by reference is fine, because GoogleTest keeps the parameter alive for the whole
    // test. The values must be in the store before Screens builds the settings screen, which shows
    // what it finds there.
    setup.prepareStore = [&c] {
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);
        // The enum is stored as its number, so KOREAN or CHINESE comes back as the index that the
        // counter check below uses.
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_LANGUAGE, static_cast<int>(c.picked));
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_TIMER, 1);
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER, 1);
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTION_TYPE, 2);
    };
    Screens screens(setup);
    ASSERT_NE(screens.driver, nullptr);
    // Runs on for a moment so that the labels are checked and the picture taken after the first
    // frames.
    screens.driver->RunFor(0.3);
    ExpectSettingsIn(screens, c.language);
    EXPECT_EQ(screens.Text(LANGUAGE_VALUE),
              KSVSettingsSceneController::LanguageValues()[static_cast<std::size_t>(c.picked)]);
    // Find returns a pointer that is dereferenced at once, so the scene has to be loaded by now.
    testing::ExpectLabelsFitApart(*screens.driver->Find("SettingsScene"));
    const std::filesystem::path file = std::filesystem::path("artefacts/settings") /
                                       (testing::ShotName(c.language, c.width, c.height) + ".png");
    // Removes the picture of an earlier run, so that the size check below cannot pass on an old
    // file.
    std::filesystem::remove(file);
    ASSERT_TRUE(screens.driver->Capture(file));
    // The lower bound of 1000 bytes catches an empty or cut-off file; it says nothing about what
    // the picture shows.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// 540x960 and 1080x1920 have the same 9:16 shape at twice the scale, while 412x915 is narrower and
// taller, which leaves the labels less width. It is run for English and Japanese only.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsPictures,
                         ::testing::Values(ShotCase{"en", GameLanguages::AUTO, 540, 960},
                                           ShotCase{"en", GameLanguages::AUTO, 1080, 1920},
                                           ShotCase{"pl", GameLanguages::POLISH, 540, 960},
                                           ShotCase{"pl", GameLanguages::POLISH, 1080, 1920},
                                           ShotCase{"ru", GameLanguages::RUSSIAN, 540, 960},
                                           ShotCase{"ru", GameLanguages::RUSSIAN, 1080, 1920},
                                           ShotCase{"ja", GameLanguages::JAPANESE, 540, 960},
                                           ShotCase{"ja", GameLanguages::JAPANESE, 1080, 1920},
                                           ShotCase{"ko", GameLanguages::KOREAN, 540, 960},
                                           ShotCase{"ko", GameLanguages::KOREAN, 1080, 1920},
                                           ShotCase{"zh-rCN", GameLanguages::CHINESE, 540, 960},
                                           ShotCase{"zh-rCN", GameLanguages::CHINESE, 1080, 1920},
                                           ShotCase{"en", GameLanguages::AUTO, 412, 915},
                                           ShotCase{"ja", GameLanguages::JAPANESE, 412, 915}),
                         [](const auto& info) {
                             // GoogleTest needs a different name for each case, and the same name
                             // is used for the picture file. The picked language is not part of
                             // it, so two cases with the same device language and size would
                             // clash.
                             return testing::ShotName(info.param.language, info.param.width,
                                                      info.param.height);
                         });

}  // namespace
}  // namespace Kestrova
