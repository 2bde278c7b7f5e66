// The statistics screen through the headless driver, loaded with the scene flow: it shows what
// the store holds, as counts and shares, goes back on its back button and the Back key, and
// relabels itself in every language. Pictures in six languages and two sizes are kept under
// artefacts/statistics/ of the build folder.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "ScreensHarness.h"
#include "core/GameLanguages.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "localisation/LanguageChanger.h"
#include "localisation/LanguageManager.h"
#include "progress/StatsManager.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/statistics/KSVStatisticsSceneController.h"
#include "tests/support/ScreenShotCase.h"

namespace Kestrova {
namespace {

using testing::Screens;
using testing::ScreensSetup;
using Nav = KSVSceneLoadingHelper;

// Checks the statistics screen against values written to the preference store before the engine
// starts. StatisticsFirst packs those values, the language and the size into a ScreensSetup, and
// Screens applies it and brings up the first scene; its driver is null if that failed, so each
// test asserts it before reading a label. Counts, shares and translations are then read by object
// path. The picture tests also check that the labels fit and save a capture of the screen.
const std::string SCREEN = "StatisticsScene/StatisticsCanvas/";
const std::string GAMES = SCREEN + "GamesPanel/";
const std::string ANSWERS = SCREEN + "AnswersPanel/";
const std::string RECORDS = SCREEN + "RecordsPanel/";
const std::string TITLE = SCREEN + "TopBar/Row/Title";
const std::string BACK_BUTTON = SCREEN + "TopBar/Row/LeadingButton";

using Stored = std::map<std::string_view, std::int32_t>;

// The first scene in the list is the one shown at the start. The about screen is loaded beside it
// so that tests can navigate between the two, and those that need it in front swap the entries.
ScreensSetup StatisticsFirst(const Stored& stored, std::string language = "en", int width = 540,
                             int height = 960) {
    ScreensSetup setup;
    setup.scenes = {std::string(Nav::STATISTICS_SCENE), std::string(Nav::ABOUT_SCENE)};
    setup.language = std::move(language);
    setup.width = width;
    setup.height = height;
    // Captures the map by copy, because the function runs only later, in the constructor of
    // Screens, when a map passed as a temporary may be gone. The copied keys are still string
    // views, so their characters must outlive the setup.
    setup.prepareStore = [stored] {
        for (const auto& [key, value] : stored) {
            engine::PlayerPrefs::SetInt(key, value);
        }
    };
    return setup;
}

// What each row shows: count and share, by row path.
using Shown = std::map<std::string, std::string>;

// Both maps are keyed by row path without the label's own name. Only the rows listed are checked,
// so a case can leave out those it has nothing to say about.
struct StatsCase {
    // Also becomes the end of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    Stored stored;
    Shown counts;
    Shown shares;
};

void PrintTo(const StatsCase& c, std::ostream* os) {
    *os << c.name;
}

// The first row of a panel is its total: its share is empty when nothing is counted and "100%"
// otherwise, while the other rows always carry two decimals, as in "0.00%" or "100.00%". The
// answers' total has no key of its own here: 1 + 2 + 1 stored answers show as 4, and 1 of 4 as
// "25.00%". The paths are built from the strings above, which must stay defined earlier in this
// file.
const StatsCase STATS_CASES[] = {
    {"NothingPlayed",
     {},
     {{GAMES + "Row0", "0"},
      {GAMES + "Row3", "0"},
      {ANSWERS + "Row0", "0"},
      {RECORDS + "Row0", "0"},
      {RECORDS + "Row3", "0"}},
     {{GAMES + "Row0", ""},
      {GAMES + "Row1", "0.00%"},
      {GAMES + "Row2", "0.00%"},
      {GAMES + "Row3", "0.00%"},
      {ANSWERS + "Row0", ""},
      {ANSWERS + "Row1", "0.00%"},
      {ANSWERS + "Row3", "0.00%"}}},
    {"OneGameOfEachResult",
     {{StatsManager::ALL_GAMES_NUMBER_STATS_KEY, 3},
      {StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY, 1},
      {StatsManager::FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY, 1},
      {StatsManager::LOST_ALL_GAMES_NUMBER_STATS_KEY, 1}},
     {{GAMES + "Row0", "3"}, {GAMES + "Row1", "1"}, {GAMES + "Row2", "1"}, {GAMES + "Row3", "1"}},
     {{GAMES + "Row0", "100%"},
      {GAMES + "Row1", "33.33%"},
      {GAMES + "Row2", "33.33%"},
      {GAMES + "Row3", "33.33%"},
      {ANSWERS + "Row0", ""}}},
    {"AnswersWithoutGames",
     {{StatsManager::CORRECT_ANSWERS_NUMBER_STATS_KEY, 1},
      {StatsManager::INCORRECT_ANSWERS_NUMBER_STATS_KEY, 2},
      {StatsManager::WITHOUT_ANSWERS_NUMBER_STATS_KEY, 1}},
     {{GAMES + "Row0", "0"},
      {ANSWERS + "Row0", "4"},
      {ANSWERS + "Row1", "1"},
      {ANSWERS + "Row2", "2"},
      {ANSWERS + "Row3", "1"}},
     {{GAMES + "Row0", ""},
      {GAMES + "Row1", "0.00%"},
      {ANSWERS + "Row0", "100%"},
      {ANSWERS + "Row1", "25.00%"},
      {ANSWERS + "Row2", "50.00%"},
      {ANSWERS + "Row3", "25.00%"}}},
    {"RunsAndPoints",
     {{StatsManager::ALL_GAMES_NUMBER_STATS_KEY, 7},
      {StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY, 7},
      {StatsManager::CURRENT_WIN_IN_ROW_KEY, 3},
      {StatsManager::BEST_WIN_IN_ROW_KEY, 7},
      {StatsManager::ALL_POINTS_NUMBER_STATS_KEY, 1234567},
      {StatsManager::BEST_POINTS_PER_GAME_NUMBER_STATS_KEY, 9870}},
     {{RECORDS + "Row0", "3"},
      {RECORDS + "Row1", "7"},
      {RECORDS + "Row2", "1234567"},
      {RECORDS + "Row3", "9870"}},
     {{GAMES + "Row1", "100.00%"}, {GAMES + "Row2", "0.00%"}}},
};

class StatisticsShown : public ::testing::TestWithParam<StatsCase> {};

TEST_P(StatisticsShown, TheScreenShowsTheStoredStatistics) {
    const StatsCase& c = GetParam();
    Screens screens(StatisticsFirst(c.stored));
    // Text goes through the driver, so a failed start has to end the test here.
    ASSERT_NE(screens.driver, nullptr);
    for (const auto& [row, count] : c.counts) {
        EXPECT_EQ(screens.Text(row + "/Count"), count) << row;
    }
    for (const auto& [row, share] : c.shares) {
        // A label that can't be found reads as "?", so a missing one can't pass for an empty
        // share.
        EXPECT_EQ(screens.Text(row + "/Percent"), share) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StatisticsShown, ::testing::ValuesIn(STATS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StatisticsScreen, BackButtonAndBackKeyReturnToThePreviousScreen) {
    ScreensSetup setup = StatisticsFirst({});
    // Statistics must not be the starting screen, or there would be no previous screen to return
    // to.
    std::swap(setup.scenes.front(), setup.scenes.back());  // the about screen first
    Screens screens(setup);
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.Show(Nav::STATISTICS_SCENE));
    screens.driver->PressBack();
    EXPECT_TRUE(screens.StepUntilShown(Nav::ABOUT_SCENE));

    // The Back key has just left the screen, so it is shown again to try the button from the same
    // position.
    ASSERT_TRUE(screens.Show(Nav::STATISTICS_SCENE));
    ASSERT_TRUE(screens.driver->Tap(BACK_BUTTON));
    EXPECT_TRUE(screens.StepUntilShown(Nav::ABOUT_SCENE));
}

// Each label of the screen with the key it shows.
const std::pair<std::string, std::string_view> LABEL_KEYS[] = {
    {TITLE, "stats_title"},
    {GAMES + "Row0/Label", "allGames"},
    {GAMES + "Row1/Label", "wonGames"},
    {GAMES + "Row2/Label", "finishedGames"},
    {GAMES + "Row3/Label", "lostGames"},
    {ANSWERS + "Row0/Label", "allQuestionsSummary"},
    {ANSWERS + "Row1/Label", "correctAnswersSummary"},
    {ANSWERS + "Row2/Label", "incorrectAnswersSummary"},
    {ANSWERS + "Row3/Label", "withoutAnswersSummary"},
    {RECORDS + "Row0/Label", "currentWinningStreak"},
    {RECORDS + "Row1/Label", "bestWinningStreak"},
    {RECORDS + "Row2/Label", "allPoints"},
    {RECORDS + "Row3/Label", "bestPoints"},
};

// The expected texts come from the language the manager holds at that moment; the language
// argument only names the case in failure messages. Callers have to see to it that the right
// language is set.
void ExpectLabelsIn(const Screens& screens, const std::string& language) {
    const LanguageManager* manager = LanguageManager::Instance();
    ASSERT_NE(manager, nullptr);
    for (const auto& [path, key] : LABEL_KEYS) {
        const std::string translated = manager->GetLangString(key);
        // An empty translation would match an empty label, so it fails before the two are
        // compared.
        ASSERT_FALSE(translated.empty()) << language << " " << key;
        EXPECT_EQ(screens.Text(path), translated) << language << " " << path;
    }
}

// The language changes while the screen is hidden (as on the settings screen) and while it is
// shown; either way it speaks the new language once it is on the screen.
TEST(StatisticsScreen, RelabelsInEveryLanguage) {
    ScreensSetup setup = StatisticsFirst({});
    // Starts on the about screen, so statistics is hidden when the first language is set.
    std::swap(setup.scenes.front(), setup.scenes.back());
    Screens screens(setup);
    ASSERT_NE(screens.driver, nullptr);
    // Starts at 1, so the enumerator with value 0 is not tried.
    for (std::int32_t value = 1; value < GAME_LANGUAGES_COUNT; ++value) {
        const std::string name(ToString(static_cast<GameLanguages>(value)));
        // Odd values change the language while the about screen is in front, even ones while
        // statistics is. Each language is thus tried one way, and the two ways alternate.
        const bool whileShown = value % 2 == 0;
        if (whileShown) {
            ASSERT_TRUE(screens.Show(Nav::STATISTICS_SCENE));
        } else {
            ASSERT_TRUE(screens.Show(Nav::ABOUT_SCENE));
        }
        // Reaches the components by the name of their type and passes the language as text, so
        // renaming the component or its method would break this call without a compile error.
        LanguageChanger::ApplyMethodToObjs({"TranslationApplyScript"}, ObjAdressType::compName,
                                           "OnLanguageChange", name);
        // ExpectLabelsIn takes its texts from the manager, so without this check a change that
        // never happened would still compare equal.
        ASSERT_EQ(LanguageManager::Instance()->gameLanguage, static_cast<GameLanguages>(value));
        // Brings the hidden screen to the front for odd values; for even ones it is already there.
        ASSERT_TRUE(screens.Show(Nav::STATISTICS_SCENE));
        ExpectLabelsIn(screens, name);
    }
}

using test_support::ShotCase;

class StatisticsPictures : public ::testing::TestWithParam<ShotCase> {};

TEST_P(StatisticsPictures, EveryLabelFitsApartAndThePictureIsKept) {
    const ShotCase& c = GetParam();
    // The values agree with each other: 17 + 74 + 37 makes the 128 games. Several digits in most
    // rows give the labels more to fit than zeros would.
    Screens screens(StatisticsFirst({{StatsManager::ALL_GAMES_NUMBER_STATS_KEY, 128},
                                     {StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY, 17},
                                     {StatsManager::FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY, 74},
                                     {StatsManager::LOST_ALL_GAMES_NUMBER_STATS_KEY, 37},
                                     {StatsManager::CORRECT_ANSWERS_NUMBER_STATS_KEY, 1412},
                                     {StatsManager::INCORRECT_ANSWERS_NUMBER_STATS_KEY, 377},
                                     {StatsManager::WITHOUT_ANSWERS_NUMBER_STATS_KEY, 41},
                                     {StatsManager::CURRENT_WIN_IN_ROW_KEY, 2},
                                     {StatsManager::BEST_WIN_IN_ROW_KEY, 5},
                                     {StatsManager::ALL_POINTS_NUMBER_STATS_KEY, 1048576},
                                     {StatsManager::BEST_POINTS_PER_GAME_NUMBER_STATS_KEY, 1860}},
                                    c.language, c.width, c.height));
    ASSERT_NE(screens.driver, nullptr);
    screens.driver->RunFor(0.3);
    ExpectLabelsIn(screens, c.language);
    // The result of Find is dereferenced at once, so the name must be that of the scene's root
    // object.
    testing::ExpectLabelsFitApart(*screens.driver->Find("StatisticsScene"));
    // Language and size are part of the name, so the cases don't overwrite each other's pictures.
    // The path is relative to the working directory.
    const std::filesystem::path file = std::filesystem::path("artefacts/statistics") /
                                       (testing::ShotName(c.language, c.width, c.height) + ".png");
    // Takes away the picture of an earlier run, so the size check below can only pass on a new
    // one. A file that isn't there is no error.
    std::filesystem::remove(file);
    ASSERT_TRUE(screens.driver->Capture(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// Six languages at two sizes of the same proportions, then English and Japanese at 412 by 915,
// which is narrower for its height and so leaves the labels less room across.
INSTANTIATE_TEST_SUITE_P(Languages, StatisticsPictures,
                         ::testing::Values(ShotCase{"en", 540, 960}, ShotCase{"en", 1080, 1920},
                                           ShotCase{"pl", 540, 960}, ShotCase{"pl", 1080, 1920},
                                           ShotCase{"ru", 540, 960}, ShotCase{"ru", 1080, 1920},
                                           ShotCase{"ja", 540, 960}, ShotCase{"ja", 1080, 1920},
                                           ShotCase{"ko", 540, 960}, ShotCase{"ko", 1080, 1920},
                                           ShotCase{"zh-rCN", 540, 960},
                                           ShotCase{"zh-rCN", 1080, 1920}, ShotCase{"en", 412, 915},
                                           ShotCase{"ja", 412, 915}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // ShotName must turn a language such as "zh-rCN" into a name without
                             // the hyphen.
                             return testing::ShotName(info.param.language, info.param.width,
                                                      info.param.height);
                         });

}  // namespace
}  // namespace Kestrova
