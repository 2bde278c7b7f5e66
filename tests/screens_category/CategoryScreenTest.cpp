// The level selection screen through the headless driver, loaded with the scene flow: what a
// fresh store and a store with results show, which rows can be played or bought, paging, the
// test mode, starting a level from its row, and the ways back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "CategoryScreenPaths.h"
#include "core/KSVGameSceneSettings.h"
#include "core/KSVGameState.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/LevelAchievementManager.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/category/KSVCategorySceneController.h"

namespace Kestrova {
namespace {

using namespace category_paths;
using testing::Screens;
using Nav = KSVSceneLoadingHelper;
using Levels = LevelAchievementManager;

// False also covers a path that finds no object and an object without a Button, so a true answer
// proves more than a false one. Where a test expects false, the visibility and label checks on the
// same row show that the row is there.
bool Interactable(const Screens& screens, const std::string& path) {
    engine::GameObject* object = screens.driver->Find(path);
    const auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    return button != nullptr && button->IsInteractable();
}

// The columns are labels below the level button, so "WonAll" of level 1 is read at LevelButton(1)
// + "/WonAll". The result is the shown text, not the stored number.
std::string Value(const Screens& screens, int level, const char* column) {
    return screens.Text(LevelButton(level) + "/" + column);
}

TEST(CategoryScreen, AFreshStoreOpensLevelOneAndOffersLevelTwoForItsPrice) {
    Screens screens(CategoryFirst());
    ASSERT_NE(screens.driver, nullptr);
    EXPECT_EQ(screens.Text(SUMMARY), "1 from 10");
    EXPECT_EQ(screens.Text(PAGE), "1/1");
    EXPECT_EQ(screens.Text(DIAMONDS), "30");
    // Level 1 counts as open in the store as well, under its own key, and not just on the screen.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Levels::GetLevelKey(LevelType::LEVEL_1)), 1);

    EXPECT_EQ(screens.Text(LevelButton(1) + "/Level"), "Level: 1");
    EXPECT_EQ(Value(screens, 1, "WonAll"), "0/0");
    EXPECT_EQ(Value(screens, 1, "BestAnswers"), "0/0");
    EXPECT_EQ(Value(screens, 1, "BestPoints"), "0");
    EXPECT_TRUE(Interactable(screens, LevelButton(1)));
    EXPECT_TRUE(screens.driver->IsVisible(LevelButton(1) + "/Play"));
    EXPECT_FALSE(screens.driver->IsVisible(UnlockButton(1)));

    EXPECT_FALSE(Interactable(screens, LevelButton(2)));
    // The button takes a tap although the 30 diamonds shown above do not cover the price of 82:
    // being next in line makes a level purchasable here, not the balance.
    EXPECT_TRUE(Interactable(screens, UnlockButton(2)));
    EXPECT_TRUE(screens.driver->IsVisible(Price(2)));
    EXPECT_EQ(screens.Text(Price(2)), "82");
    // From level 3 on the level before is still locked, so the unlock button is visible but off,
    // and neither a price nor the play mark is shown.
    for (int level = 3; level <= 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(screens.Text(LevelButton(level) + "/Level"), "Level: " + std::to_string(level));
        EXPECT_FALSE(Interactable(screens, LevelButton(level)));
        EXPECT_TRUE(screens.driver->IsVisible(UnlockButton(level)));
        EXPECT_FALSE(Interactable(screens, UnlockButton(level)));
        EXPECT_FALSE(screens.driver->IsVisible(Price(level)));
        EXPECT_FALSE(screens.driver->IsVisible(LevelButton(level) + "/Play"));
    }
}

// What a row shows from the store: won of started, best correct of that game's questions, best
// points; rows are playable by position, a locked row priced when the level before is open.
struct StoredCase {
    // Becomes the last part of the test's name, so it has to be unique among the cases and free of
    // spaces and punctuation.
    const char* name;
    // Preference keys and values the store holds when the screen opens; a counter left out shows
    // as 0.
    Stored stored;
    int level;
    const char* wonAll;
    const char* bestAnswers;
    const char* bestPoints;
    const char* summary;
    // Also decides the unlock button: a playable row hides it, any other row shows it.
    bool playable;
    const char* price;  // "" when the unlock button takes no tap
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoredCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

// In the first case 2 won of 5 started gives "2/5", and 7 correct, 2 incorrect and 1 unanswered
// make 10 questions, so "7/10". Level 1 is open without being listed in any case: keys for levels
// 2 and 3 give "3 from 10" and put the price on level 4, and keys for 2 to 9 give "9 from 10" and
// put it on level 10.
const StoredCase STORED_CASES[] = {
    {"ResultsOfAPlayedLevel",
     {{"1_level_launcher", 5},
      {"1_level_won", 2},
      {"1_level_best_correct_answers", 7},
      {"1_level_best_incorrect_answers", 2},
      {"1_level_best_without_answers", 1},
      {"1_level_best_points", 1234}},
     1,
     "2/5",
     "7/10",
     "1234",
     "1 from 10",
     true,
     ""},
    {"AWonIntoLevelIsPlayable",
     {{"2_level", 1}, {"2_level_launcher", 1}},
     2,
     "0/1",
     "0/0",
     "0",
     "2 from 10",
     true,
     ""},
    {"TheLevelAfterTheLastOpenOneIsPriced",
     {{"2_level", 1}, {"3_level", 1}},
     4,
     "0/0",
     "0/0",
     "0",
     "3 from 10",
     false,
     "252"},
    {"TheLastLevelAtItsPrice",
     {{"2_level", 1},
      {"3_level", 1},
      {"4_level", 1},
      {"5_level", 1},
      {"6_level", 1},
      {"7_level", 1},
      {"8_level", 1},
      {"9_level", 1}},
     10,
     "0/0",
     "0/0",
     "0",
     "9 from 10",
     false,
     "900"},
};

// Holds no state of its own; the test body starts a new screen on the case's store for every
// parameter.
class CategoryRows : public ::testing::TestWithParam<StoredCase> {};

TEST_P(CategoryRows, ARowShowsTheStoredResultsOfItsLevel) {
    const StoredCase& c = GetParam();
    Screens screens(CategoryFirst(c.stored));
    ASSERT_NE(screens.driver, nullptr);
    EXPECT_EQ(screens.Text(SUMMARY), c.summary);
    EXPECT_EQ(Value(screens, c.level, "WonAll"), c.wonAll);
    EXPECT_EQ(Value(screens, c.level, "BestAnswers"), c.bestAnswers);
    EXPECT_EQ(Value(screens, c.level, "BestPoints"), c.bestPoints);
    EXPECT_EQ(Interactable(screens, LevelButton(c.level)), c.playable);
    EXPECT_EQ(screens.driver->IsVisible(UnlockButton(c.level)), !c.playable);
    // An empty price means the unlock button must not be interactable, and the price label is then
    // not read at all.
    const bool priced = std::string(c.price).size() > 0;
    EXPECT_EQ(Interactable(screens, UnlockButton(c.level)), priced);
    if (priced) {
        EXPECT_EQ(screens.Text(Price(c.level)), c.price);
    }
}

// The generator returns the case's name, so a failure is listed by that name instead of by an
// index.
INSTANTIATE_TEST_SUITE_P(Cases, CategoryRows, ::testing::ValuesIn(STORED_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Counters at the top of the range on one row: each shows whole on one line inside its column,
// nothing on the screen overlaps, and the other rows keep their size.
TEST(CategoryScreen, HugeCountersShowWholeWithoutShrinkingTheOtherRows) {
    // The largest 32-bit signed value. The incorrect and unanswered counters stay unset, so the
    // question total is this number plus zero and does not overflow.
    constexpr std::int32_t TOP = 2147483647;
    // Level 2 is opened but gets no results, so its row keeps short texts to compare the wide row
    // with.
    Screens screens(CategoryFirst({{"2_level", 1},
                                   {"1_level_launcher", TOP},
                                   {"1_level_won", TOP},
                                   {"1_level_best_correct_answers", TOP},
                                   {"1_level_best_points", TOP},
                                   {"healthDiamondNumber", 123456}}));
    ASSERT_NE(screens.driver, nullptr);
    EXPECT_EQ(Value(screens, 1, "WonAll"), "2147483647/2147483647");
    EXPECT_EQ(Value(screens, 1, "BestPoints"), "2147483647");
    EXPECT_EQ(screens.Text(DIAMONDS), "123456");
    engine::GameObject* canvas = screens.driver->Find("CategoryScene/CategoryCanvas");
    ASSERT_NE(canvas, nullptr);
    testing::ExpectLabelsFitApart(*canvas);
    // Picks the labels by their path, since the chip showing the diamonds may hold more than one;
    // empty ones have no line to count.
    for (engine::Text* label : canvas->GetComponentsInChildren<engine::Text>()) {
        if (!label->text().empty() &&
            label->gameObject().GetPath().find("DiamondChip") != std::string::npos) {
            EXPECT_EQ(label->GetLayout().lines.size(), 1u) << label->text();
        }
    }
    // Row 1 shows 21 characters where row 2 shows "0/0". The wide label must stay on one line by
    // taking a smaller font, and the strict comparison proves that the shrinking did not spread to
    // row 2.
    auto* wide = screens.driver->Find(Row(1) + "LevelButton/WonAll")->GetComponent<engine::Text>();
    auto* plain = screens.driver->Find(Row(2) + "LevelButton/WonAll")->GetComponent<engine::Text>();
    EXPECT_EQ(wide->GetLayout().lines.size(), 1u);
    EXPECT_LT(wide->GetLayout().style.fontSizePx, plain->GetLayout().style.fontSizePx);
    EXPECT_TRUE(screens.driver->Capture("artefacts/category/huge_counters.png"));
}

TEST(CategoryScreen, PagingEitherWayStaysOnTheOnePage) {
    Screens screens(CategoryFirst());
    ASSERT_NE(screens.driver, nullptr);
    // Starts with a step back from the first page and goes on with two steps forward from the
    // last, so both ends are tried. The first and the last row are read after each tap, because a
    // shifted list would show there.
    for (const std::string& arrow : {PREVIOUS_PAGE, NEXT_PAGE, NEXT_PAGE, PREVIOUS_PAGE}) {
        ASSERT_TRUE(screens.driver->Tap(arrow));
        EXPECT_EQ(screens.Text(PAGE), "1/1") << arrow;
        EXPECT_EQ(screens.Text(LevelButton(1) + "/Level"), "Level: 1") << arrow;
        EXPECT_EQ(screens.Text(LevelButton(10) + "/Level"), "Level: 10") << arrow;
    }
}

TEST(CategoryScreen, TestModeOpensEveryLevelAndStartsTheStoredProgressAfresh) {
    Screens screens(
        CategoryFirst({{"3_level", 1}, {"1_level_best_points", 99}, {"1_level_won", 4}}));
    ASSERT_NE(screens.driver, nullptr);
    KSVCategorySceneController* controller = KSVCategorySceneController::FindInstance();
    ASSERT_NE(controller, nullptr);
    // The screen has already built its list by now, so the flag is set first and InitCategory is
    // called again to build the list with it.
    controller->testMode = true;
    controller->InitCategory();
    screens.driver->Step();
    EXPECT_EQ(screens.Text(SUMMARY), "10 from 10");
    for (int level = 1; level <= 10; ++level) {
        EXPECT_TRUE(Interactable(screens, LevelButton(level))) << level;
        EXPECT_FALSE(screens.driver->IsVisible(UnlockButton(level))) << level;
    }
    // The stored 99 points and 4 wins are gone, so the restart clears the results along with the
    // opened levels.
    EXPECT_EQ(Value(screens, 1, "BestPoints"), "0");
    EXPECT_EQ(Value(screens, 1, "WonAll"), "0/0");
    // The default of -1 tells a stored 0 from a missing key. Level 3 is playable on the screen yet
    // stored as 0, so test mode does not write its opened levels to the store; level 1 stays
    // stored as open.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("3_level", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("1_level", -1), 1);
}

TEST(CategoryScreen, APlayableRowStartsItsLevelGame) {
    Screens screens(CategoryFirst({{"2_level", 1}}));
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.driver->Tap(LevelButton(2)));
    // The tap leaves an object of this name behind that carries the game type and the level, so
    // the choice can be checked without playing the game.
    engine::GameObject* settings = engine::FindObjectByName("GameSettings");
    ASSERT_NE(settings, nullptr);
    const auto* kind = settings->GetComponent<KSVGameSceneSettings>();
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->GameType(), GameType::LEVEL_GAME);
    EXPECT_EQ(kind->level(), LevelType::LEVEL_2);
    EXPECT_TRUE(screens.log.Contains(engine::LogLevel::Info, "Level Button 2 click"));
}

TEST(CategoryScreen, ALockedRowStartsNothing) {
    Screens screens(CategoryFirst());
    ASSERT_NE(screens.driver, nullptr);
    // Level 3 cannot be played or bought before level 2: both its buttons are off, and a press
    // at their place reaches nothing.
    for (const std::string& button : {LevelButton(3), UnlockButton(3)}) {
        // TryTap answers with the reason for a refusal. Matching its text proves that the button
        // was found and is off, which a plain failure would not tell from a wrong path.
        EXPECT_THAT(screens.driver->TryTap(button), ::testing::HasSubstr("not interactable"));
        const auto centre = screens.driver->CenterOf(button);
        ASSERT_TRUE(centre.has_value()) << button;
        // Presses the point itself instead of the named button, so anything else lying there and
        // taking the tap would show in the checks below.
        screens.driver->TapAt(*centre);
    }
    // Gives a wrongly accepted press two frames to take effect before the absence of a game, a
    // dialog and a scene change is checked.
    screens.driver->Step(2);
    EXPECT_EQ(engine::FindObjectByName("GameSettings"), nullptr);
    EXPECT_FALSE(screens.driver->IsVisible(DIALOG));
    EXPECT_EQ(Screens::ActiveScene(), Nav::CATEGORY_SCENE);
}

TEST(CategoryScreen, BackButtonAndBackKeyReturnToThePreviousScreen) {
    // Starts on another screen, so that there is a previous one to return to.
    Screens screens(AboutFirst());
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.Show(Nav::CATEGORY_SCENE));
    screens.driver->PressBack();
    EXPECT_TRUE(screens.StepUntilShown(Nav::ABOUT_SCENE));

    // The back key has left the screen, so it is opened again before the button is tried from the
    // same starting point.
    ASSERT_TRUE(screens.Show(Nav::CATEGORY_SCENE));
    ASSERT_TRUE(screens.driver->Tap(BACK_BUTTON));
    EXPECT_TRUE(screens.StepUntilShown(Nav::ABOUT_SCENE));
}

TEST(CategoryScreen, BackClosesTheUnlockDialogFirstAndThenTheScreen) {
    Screens screens(AboutFirst());
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.Show(Nav::CATEGORY_SCENE));
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    ASSERT_TRUE(screens.driver->IsVisible(DIALOG));

    // One press must close one thing: the dialog goes and the category scene stays active.
    // Checking the scene after two frames would catch a press that was handled by both.
    screens.driver->PressBack();
    screens.driver->Step(2);
    EXPECT_FALSE(screens.driver->IsVisible(DIALOG));
    EXPECT_EQ(Screens::ActiveScene(), Nav::CATEGORY_SCENE);

    // With the dialog gone the same key now leaves the screen. The change of scene takes a number
    // of frames, hence the stepping until the other screen shows.
    screens.driver->PressBack();
    EXPECT_TRUE(screens.StepUntilShown(Nav::ABOUT_SCENE));
}

}  // namespace
}  // namespace Kestrova
