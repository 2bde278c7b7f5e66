// The level selection screen and its unlock dialog in every language: each label shows its
// translation, the screen's own texts follow the language, and every shown label is whole (or
// cleanly shortened), on the canvas and apart from the others - on the list and in both forms
// of the dialog. Pictures in six languages at the phone sizes and two at the tablet size are
// kept under artefacts/category/ of the build folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "CategoryScreenPaths.h"
#include "core/GameLanguages.h"
#include "core/KSVGameState.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "localisation/LanguageChanger.h"
#include "localisation/LanguageManager.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "tests/support/ScreenShotCase.h"

namespace Kestrova {
namespace {

using namespace category_paths;
using testing::Screens;
using Nav = KSVSceneLoadingHelper;

const std::string DIAMONDS_KEY(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF);

// Levels 1 to 3 open with results in the first two; level 4 is on offer for 252.
const Stored PLAYED{
    {"2_level", 1},
    {"3_level", 1},
    {"1_level_launcher", 12},
    {"1_level_won", 3},
    {"1_level_best_correct_answers", 10},
    {"1_level_best_points", 1862},
    {"2_level_launcher", 4},
    {"2_level_best_correct_answers", 13},
    {"2_level_best_incorrect_answers", 1},
    {"2_level_best_without_answers", 1},
    {"2_level_best_points", 927},
};

std::string Translated(std::string_view key) {
    return LanguageManager::Instance()->GetLangString(key);
}

// The screen's labels show the manager's language, whole.
void ExpectListIn(const Screens& screens, const std::string& where) {
    ASSERT_NE(LanguageManager::Instance(), nullptr);
    const std::pair<std::string, std::string_view> captions[] = {
        {TITLE, "playLevels"},
        {SCREEN + "Header/WonAll", "wonAndAllLevels"},
        {SCREEN + "Header/BestAnswers", "bestResultLevelAnswer"},
        {SCREEN + "Header/BestPoints", "bestResultLevelPoints"},
    };
    for (const auto& [path, key] : captions) {
        ASSERT_FALSE(Translated(key).empty()) << where << " " << key;
        EXPECT_EQ(screens.Text(path), Translated(key)) << where << " " << path;
    }
    for (int level = 1; level <= 10; ++level) {
        EXPECT_EQ(screens.Text(LevelButton(level) + "/Level"),
                  Translated("level") + " " + std::to_string(level))
            << where;
    }
    EXPECT_EQ(screens.Text(SUMMARY), engine::Format(Translated("galleryUnlockedNumber"), 3, 10))
        << where;
}

// Opens the unlock dialog of level 4 with `diamonds`: the shortage form below its price of
// 252, the purchase form from it on.
void OpenDialog(Screens& screens, int diamonds) {
    engine::PlayerPrefs::SetInt(DIAMONDS_KEY, diamonds);
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(4)));
    ASSERT_TRUE(screens.driver->IsVisible(DIALOG));
    screens.driver->RunFor(0.3);  // faded in
}

void ExpectDialogIn(Screens& screens, bool purchase, const std::string& where) {
    const std::string text =
        purchase ? engine::Format(Translated("unlock_level_dialog_question"), 4, 252)
                 : engine::Format(Translated("unlock_level_dialog_cant_buy"), 252, 4);
    EXPECT_EQ(screens.Text(DIALOG_TEXT), text) << where;
    EXPECT_EQ(screens.Text(DIALOG_TITLE), Translated("attention_dialog")) << where;
    EXPECT_EQ(screens.Text(WATCH_ADS_LABEL), Translated("watchAd")) << where;
    EXPECT_EQ(screens.Text(YES_BUTTON), Translated(purchase ? "yes" : "ok")) << where;
    testing::ExpectLabelsFitApart(*screens.driver->Find(DIALOG));
}

void CloseDialog(Screens& screens) {
    ASSERT_TRUE(screens.driver->Tap(screens.driver->IsVisible(NO_BUTTON) ? NO_BUTTON : YES_BUTTON));
    screens.driver->Step(2);
    ASSERT_FALSE(screens.driver->IsVisible(DIALOG));
}

// The language changes while the screen is hidden and while it is shown; either way the list
// and both dialog forms speak it once the screen is up.
TEST(CategoryLanguages, TheScreenAndItsDialogSpeakEveryLanguage) {
    testing::ScreensSetup setup = AboutFirst(PLAYED);
    Screens screens(setup);
    ASSERT_NE(screens.driver, nullptr);
    for (std::int32_t value = 1; value < GAME_LANGUAGES_COUNT; ++value) {
        const std::string name(ToString(static_cast<GameLanguages>(value)));
        SCOPED_TRACE(name);
        ASSERT_TRUE(screens.Show(value % 2 == 0 ? Nav::CATEGORY_SCENE : Nav::ABOUT_SCENE));
        LanguageChanger::ApplyMethodToObjs({"TranslationApplyScript"}, ObjAdressType::compName,
                                           "OnLanguageChange", name);
        ASSERT_EQ(LanguageManager::Instance()->gameLanguage, static_cast<GameLanguages>(value));
        ASSERT_TRUE(screens.Show(Nav::CATEGORY_SCENE));
        ExpectListIn(screens, name);
        testing::ExpectLabelsFitApart(*screens.driver->Find("CategoryScene"));

        OpenDialog(screens, 100);
        ExpectDialogIn(screens, false, name);
        CloseDialog(screens);
        OpenDialog(screens, 300);
        ExpectDialogIn(screens, true, name);
        CloseDialog(screens);
    }
}

using test_support::ShotCase;

class CategoryPictures : public ::testing::TestWithParam<ShotCase> {
protected:
    void Shot(Screens& screens, const std::string& name) {
        screens.driver->RunFor(0.3);
        const std::filesystem::path file = std::filesystem::path(KESTROVA_ARTEFACTS_DIR) /
                                           "category" / test_support::ShotName(GetParam()) /
                                           (name + ".png");
        std::filesystem::remove(file);
        ASSERT_TRUE(screens.driver->Capture(file)) << name;
        EXPECT_GT(std::filesystem::file_size(file), 1000u) << name;
    }
};

TEST_P(CategoryPictures, TheListAndBothDialogFormsAreWholeAndApart) {
    const ShotCase& c = GetParam();
    Stored stored = PLAYED;
    stored.emplace(DIAMONDS_KEY, 150);
    Screens screens(CategoryFirst(stored, c.language, c.width, c.height));
    ASSERT_NE(screens.driver, nullptr);
    ExpectListIn(screens, c.language);
    testing::ExpectLabelsFitApart(*screens.driver->Find("CategoryScene"));
    Shot(screens, "levels");

    OpenDialog(screens, 150);
    ExpectDialogIn(screens, false, c.language);
    Shot(screens, "unlock_shortage");
    CloseDialog(screens);
    OpenDialog(screens, 300);
    ExpectDialogIn(screens, true, c.language);
    Shot(screens, "unlock_purchase");
}

INSTANTIATE_TEST_SUITE_P(Languages, CategoryPictures,
                         ::testing::Values(ShotCase{"en", 540, 960}, ShotCase{"en", 1080, 1920},
                                           ShotCase{"en", 1536, 2048}, ShotCase{"de", 540, 960},
                                           ShotCase{"de", 1080, 1920}, ShotCase{"ru", 540, 960},
                                           ShotCase{"ru", 1080, 1920}, ShotCase{"ja", 540, 960},
                                           ShotCase{"ja", 1080, 1920}, ShotCase{"ja", 1536, 2048},
                                           ShotCase{"ko", 540, 960}, ShotCase{"ko", 1080, 1920},
                                           ShotCase{"zh-rCN", 540, 960},
                                           ShotCase{"zh-rCN", 1080, 1920}, ShotCase{"en", 412, 915},
                                           ShotCase{"ja", 412, 915}),
                         [](const auto& info) { return test_support::ShotName(info.param); });

}  // namespace
}  // namespace Kestrova
