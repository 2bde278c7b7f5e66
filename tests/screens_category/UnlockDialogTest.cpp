// The unlock level dialog on the level screen, played through the headless driver: the
// purchase and the shortage forms, buying (the price exactly, a level bought meanwhile, the
// diamond floor), the advert button with and without an advertising manager, the advert
// events, and the test switches. The later services are stood in for by the dialog's hooks.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "CategoryScreenPaths.h"
#include "core/GameEvents.h"
#include "core/KSVEventManager.h"
#include "core/KSVGameState.h"
#include "engine/core/Find.h"
#include "engine/platform/PlayerPrefs.h"
#include "progress/LevelAchievementManager.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/category/CategoryScene.h"
#include "screens/category/KSVUnlockLevelDialogWindow.h"
#include "screens/category/UnlockDialogHooks.h"

namespace Kestrova {
namespace {

using namespace category_paths;
using Dialogs::KSVUnlockLevelDialogWindow;
using testing::Screens;
using Nav = KSVSceneLoadingHelper;

// Drives the level screen's unlock dialog by taps and reads the result from three places: the
// labels on screen, the stored preferences and the calls recorded by the hooks. Each test sets its
// hooks first, starts the screens with a chosen diamond balance, then taps the unlock button of
// level 2, whose price is 82. The balance decides between the purchase form and the shortage form,
// and the test switches override that choice. Adverts come back to the dialog as game events,
// which a hook raises inside the tap or the test raises itself. Preferences and hooks are state
// shared by the whole process, so a test has to start from known values.
constexpr std::string_view DIAMONDS_KEY = KSVGameState::HEALTH_DIAMOND_NUMBER_PREF;

// The default of -1 cannot be mistaken for a balance of 0, so a test can tell that the key was
// never written. The dialog itself shows 30 in that case.
int StoredDiamonds() {
    return engine::PlayerPrefs::GetInt(DIAMONDS_KEY, -1);
}

// An absent key counts as locked. The key starts with the level number, so level 2 is read from
// "2_level".
bool LevelUnlocked(int level) {
    return engine::PlayerPrefs::GetInt(std::to_string(level) + "_level", 0) == 1;
}

// The window is looked up afresh on each call and is null when no object has that name or the
// object lacks the component. The switch tests call it once the screens are up and before the
// dialog is opened.
KSVUnlockLevelDialogWindow* Window() {
    engine::GameObject* object = engine::FindObjectByName(UNLOCK_DIALOG_WINDOW_OBJECT_NAME);
    return object != nullptr ? object->GetComponent<KSVUnlockLevelDialogWindow>() : nullptr;
}

// Installs the dialog's hooks for one test and takes them away after it.
class HooksGuard {
public:
    // The hooks are one shared object, so clearing them here also drops anything set before this
    // test.
    HooksGuard() { UnlockDialogHooks::Current() = {}; }
    // Hooks set by the tests capture local variables by reference; clearing them keeps a later
    // test from calling into a finished one.
    ~HooksGuard() { UnlockDialogHooks::Current() = {}; }
    UnlockDialogHooks& hooks() { return UnlockDialogHooks::Current(); }
};

// What an advertising manager does once a rewarded advert has been watched: the diamond
// rewards credit 15 and tell the screens.
void CreditWatchedAdvert() {
    // The new balance is stored before the event is raised, because the dialog and the screen's
    // diamond chip show the new count in response to it. The default of 30 matches the balance
    // shown for an absent key, so a first reward would store 45.
    engine::PlayerPrefs::SetInt(DIAMONDS_KEY, engine::PlayerPrefs::GetInt(DIAMONDS_KEY, 30) + 15);
    KSVEventManager::TriggerEvent(GameEvents::WATCH_REWARDED_AD);
}

TEST(UnlockDialog, ExactlyThePriceBuysTheLevelAndRefreshesTheList) {
    // The guard is declared before the screens, so the screens are destroyed first and the hooks
    // stay in place for as long as the dialog can call them.
    HooksGuard guard;
    std::vector<LevelType> logged;
    guard.hooks().logUnlockLevelForDiamonds = [&logged](LevelType level) {
        logged.push_back(level);
    };
    // 82 is exactly the price, the smallest balance that still gets the purchase form; buying
    // leaves 82 - 82 = 0.
    Screens screens(CategoryFirst({{std::string(DIAMONDS_KEY), 82}}));
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    ASSERT_TRUE(screens.driver->IsVisible(DIALOG));
    EXPECT_EQ(screens.Text(DIALOG_TITLE), "Attention!");
    EXPECT_EQ(screens.Text(DIALOG_TEXT), "Do you want to unlock level 2 for 82 diamonds?");
    EXPECT_EQ(screens.Text(DIALOG_DIAMONDS), "82");
    EXPECT_EQ(screens.Text(WATCH_ADS_LABEL), "Watch Ads");
    EXPECT_EQ(screens.Text(WATCH_ADS_REWARD), "15");
    EXPECT_TRUE(screens.driver->IsVisible(NO_BUTTON));
    EXPECT_EQ(screens.Text(YES_BUTTON), "Yes");

    ASSERT_TRUE(screens.driver->Tap(YES_BUTTON));
    screens.driver->Step(2);
    EXPECT_FALSE(screens.driver->IsVisible(DIALOG));
    EXPECT_EQ(StoredDiamonds(), 0);
    EXPECT_TRUE(LevelUnlocked(2));
    EXPECT_EQ(logged, std::vector<LevelType>{LevelType::LEVEL_2});
    // Level 1 is open from the start, so the count goes from 1 to 2.
    EXPECT_EQ(screens.Text(SUMMARY), "2 from 10");
    EXPECT_EQ(screens.Text(DIAMONDS), "0");
    EXPECT_FALSE(screens.driver->IsVisible(UnlockButton(2)));
    EXPECT_TRUE(screens.driver->IsVisible(LevelButton(2) + "/Play"));
    // The price moves on to the next locked level, which has a price of its own.
    EXPECT_TRUE(screens.driver->IsVisible(Price(3)));
    EXPECT_EQ(screens.Text(Price(3)), "135");
    // A purchase starts nothing by itself.
    EXPECT_EQ(engine::FindObjectByName("GameSettings"), nullptr);
    EXPECT_EQ(Screens::ActiveScene(), Nav::CATEGORY_SCENE);
}

// The shortage form names the price first and the level second, whatever the words around.
struct ShortageCase {
    const char* language;
    const char* text;
    const char* ok;
};

// GoogleTest finds this overload through the argument's namespace and names the case by its
// language in messages, where it would otherwise dump the struct's bytes.
void PrintTo(const ShortageCase& c, std::ostream* os) {
    *os << c.language;
}

class UnlockShortage : public ::testing::TestWithParam<ShortageCase> {};

TEST_P(UnlockShortage, TooFewDiamondsNameThePriceAndTheLevelAndBuyNothing) {
    const ShortageCase& c = GetParam();
    Screens screens(CategoryFirst({}, c.language));  // no diamonds key: 30
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    ASSERT_TRUE(screens.driver->IsVisible(DIALOG));
    EXPECT_EQ(screens.Text(DIALOG_TEXT), c.text);
    EXPECT_EQ(screens.Text(DIALOG_DIAMONDS), "30");
    EXPECT_FALSE(screens.driver->IsVisible(NO_BUTTON));
    // The shortage form has a single button: the Yes button stays, relabelled, and only closes the
    // dialog.
    EXPECT_EQ(screens.Text(YES_BUTTON), c.ok);
    ASSERT_TRUE(screens.driver->Tap(YES_BUTTON));
    screens.driver->Step(2);
    EXPECT_FALSE(screens.driver->IsVisible(DIALOG));
    EXPECT_FALSE(LevelUnlocked(2));
    EXPECT_EQ(StoredDiamonds(), -1);  // never written
}

INSTANTIATE_TEST_SUITE_P(
    Languages, UnlockShortage,
    ::testing::Values(
        ShortageCase{"en", "You don't have enough diamonds(min. 82) to unlock level 2.", "OK"},
        ShortageCase{"ja", "レベル2を解放するためのダイヤが足りません（最低82個）。", "OK"}),
    [](const auto& info) { return std::string(info.param.language); });

TEST(UnlockDialog, CancelClosesAndChangesNothing) {
    // 500 covers the price, so this is the purchase form, the one that has a No button.
    Screens screens(CategoryFirst({{std::string(DIAMONDS_KEY), 500}}));
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    ASSERT_TRUE(screens.driver->Tap(NO_BUTTON));
    screens.driver->Step(2);
    EXPECT_FALSE(screens.driver->IsVisible(DIALOG));
    EXPECT_EQ(StoredDiamonds(), 500);
    EXPECT_FALSE(LevelUnlocked(2));
    EXPECT_EQ(screens.Text(SUMMARY), "1 from 10");
}

TEST(UnlockDialog, ALevelUnlockedMeanwhileIsNotChargedAgain) {
    Screens screens(CategoryFirst({{std::string(DIAMONDS_KEY), 200}}));
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    // The level is unlocked behind the open dialog, which still offers the purchase. Yes must
    // therefore look at the level again before charging, or the balance would drop from 200 to
    // 118.
    LevelAchievementManager::GetInstance()->UnlockLevel(LevelType::LEVEL_2);
    ASSERT_TRUE(screens.driver->Tap(YES_BUTTON));
    EXPECT_EQ(StoredDiamonds(), 200);
    EXPECT_FALSE(screens.driver->IsVisible(DIALOG));
}

// The test switch offers the purchase without the diamonds; a negative balance is stored as 30.
TEST(UnlockDialog, ThePurchaseSwitchChargesBelowZeroAndTheFloorStoresThirty) {
    Screens screens(CategoryFirst({{std::string(DIAMONDS_KEY), 10}}));
    ASSERT_NE(screens.driver, nullptr);
    // The switch is set before the tap because the form is already chosen when the dialog appears.
    Window()->testUnlockActionAlwaysEnabled = true;
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    EXPECT_EQ(screens.Text(DIALOG_TEXT), "Do you want to unlock level 2 for 82 diamonds?");
    ASSERT_TRUE(screens.driver->Tap(YES_BUTTON));
    // 10 - 82 gives -72, and the floor stores 30 in its place, so the player ends with more than
    // before.
    EXPECT_EQ(StoredDiamonds(), 30);
    EXPECT_TRUE(LevelUnlocked(2));
}

TEST(UnlockDialog, TheShortageSwitchRefusesEvenWithEnoughDiamonds) {
    // 1000 is far above the price, so only the switch can bring up the shortage form.
    Screens screens(CategoryFirst({{std::string(DIAMONDS_KEY), 1000}}));
    ASSERT_NE(screens.driver, nullptr);
    Window()->testAdsNotReadyActionAlwaysEnabled = true;
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    EXPECT_EQ(screens.Text(DIALOG_TEXT),
              "You don't have enough diamonds(min. 82) to unlock level 2.");
    EXPECT_FALSE(screens.driver->IsVisible(NO_BUTTON));
}

// A watched advert reopens the open dialog with the new count: here enough to buy.
TEST(UnlockDialog, AWatchedAdvertTurnsTheShortageIntoThePurchase) {
    HooksGuard guard;
    std::vector<std::string> asked;
    // This hook credits the reward before it returns, so the dialog has already changed when the
    // tap ends and no extra step is needed.
    guard.hooks().showRewardedVideo = [&asked](std::string_view screenName) {
        asked.emplace_back(screenName);
        CreditWatchedAdvert();
    };
    // 70 is short of 82, but 70 + 15 = 85 is enough, and buying then leaves 85 - 82 = 3.
    Screens screens(CategoryFirst({{std::string(DIAMONDS_KEY), 70}}));
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    ASSERT_FALSE(screens.driver->IsVisible(NO_BUTTON));
    ASSERT_TRUE(screens.driver->Tap(WATCH_ADS));
    EXPECT_EQ(asked, std::vector<std::string>{"UnlockDialog"});
    EXPECT_TRUE(screens.driver->IsVisible(DIALOG));
    EXPECT_EQ(screens.Text(DIALOG_TEXT), "Do you want to unlock level 2 for 82 diamonds?");
    EXPECT_EQ(screens.Text(DIALOG_DIAMONDS), "85");
    EXPECT_TRUE(screens.driver->IsVisible(NO_BUTTON));
    EXPECT_EQ(screens.Text(DIAMONDS), "85");  // the screen's chip follows the balance

    ASSERT_TRUE(screens.driver->Tap(YES_BUTTON));
    EXPECT_EQ(StoredDiamonds(), 3);
    EXPECT_TRUE(LevelUnlocked(2));
}

TEST(UnlockDialog, WithoutAnAdvertisingManagerTheAdvertButtonOnlyLogs) {
    // With the guard's hooks left empty, there is no showRewardedVideo to call, which is how the
    // dialog sees a missing advertising manager.
    HooksGuard guard;
    Screens screens(CategoryFirst());
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    ASSERT_TRUE(screens.driver->Tap(WATCH_ADS));
    EXPECT_TRUE(screens.log.Contains(engine::LogLevel::Warning, "no advertising manager"));
    EXPECT_TRUE(screens.driver->IsVisible(DIALOG));  // the advert button leaves it up
    EXPECT_EQ(StoredDiamonds(), -1);
}

TEST(UnlockDialog, TheRewardSwitchGrantsTheRewardWithoutAnAdvert) {
    HooksGuard guard;
    int shown = 0;
    guard.hooks().showRewardedVideo = [&shown](std::string_view) { ++shown; };
    // The switch takes this hook instead of showRewardedVideo, so the counter stays at 0 while the
    // balance goes from 20 to 35.
    guard.hooks().giveRewardedAd = CreditWatchedAdvert;
    Screens screens(CategoryFirst({{std::string(DIAMONDS_KEY), 20}}));
    ASSERT_NE(screens.driver, nullptr);
    Window()->testWatchRewardedAdActionAlwaysEnabled = true;
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    ASSERT_TRUE(screens.driver->Tap(WATCH_ADS));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(screens.Text(DIALOG_DIAMONDS), "35");
}

// No advert ready: the open dialog gives way to the rewarded advert window's message, whose
// OK brings it back with what it offered.
TEST(UnlockDialog, AnAdvertNotReadyShowsTheMessageWhoseOkReopensTheDialog) {
    HooksGuard guard;
    std::function<void()> messageOk;
    guard.hooks().showRewardedAdDialog = [&messageOk](std::function<void()> ok) {
        // The OK action is kept so that the test can run it later, as the player's tap on the
        // message would.
        messageOk = std::move(ok);
    };
    guard.hooks().showRewardedVideo = [](std::string_view) {
        KSVEventManager::TriggerEvent(GameEvents::NOT_READY_REWARDED_AD);
    };
    Screens screens(CategoryFirst({{std::string(DIAMONDS_KEY), 100}}));
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    ASSERT_TRUE(screens.driver->Tap(WATCH_ADS));
    EXPECT_FALSE(screens.driver->IsVisible(DIALOG));
    // Calling an empty std::function throws, so the test stops here if the dialog handed over no
    // action.
    ASSERT_TRUE(messageOk);
    messageOk();
    screens.driver->Step();
    EXPECT_TRUE(screens.driver->IsVisible(DIALOG));
    EXPECT_EQ(screens.Text(DIALOG_TEXT), "Do you want to unlock level 2 for 82 diamonds?");
    EXPECT_EQ(screens.Text(DIALOG_DIAMONDS), "100");
}

TEST(UnlockDialog, WithoutTheMessageWindowAnAdvertNotReadyReopensTheDialogAtOnce) {
    HooksGuard guard;
    // showRewardedAdDialog stays empty here, so there is no OK to wait for and the dialog must be
    // back by the end of the tap. With no stored balance it counts 30 diamonds and returns in the
    // shortage form.
    guard.hooks().showRewardedVideo = [](std::string_view) {
        KSVEventManager::TriggerEvent(GameEvents::NOT_READY_REWARDED_AD);
    };
    Screens screens(CategoryFirst());
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    ASSERT_TRUE(screens.driver->Tap(WATCH_ADS));
    EXPECT_TRUE(screens.driver->IsVisible(DIALOG));
    EXPECT_EQ(screens.Text(DIALOG_TEXT),
              "You don't have enough diamonds(min. 82) to unlock level 2.");
}

// An advert event with the dialog closed - on the shown screen, after the dialog was closed,
// or while the screen is hidden - opens nothing.
TEST(UnlockDialog, AdvertEventsWhileTheDialogIsClosedOpenNothing) {
    HooksGuard guard;
    int messages = 0;
    guard.hooks().showRewardedAdDialog = [&messages](std::function<void()>) { ++messages; };
    Screens screens(CategoryFirst({{std::string(DIAMONDS_KEY), 50}}));
    ASSERT_NE(screens.driver, nullptr);
    // Raises both advert events without crediting anything, then runs two frames so that a dialog
    // opened late would be seen too.
    const auto triggerBoth = [&screens] {
        KSVEventManager::TriggerEvent(GameEvents::WATCH_REWARDED_AD);
        KSVEventManager::TriggerEvent(GameEvents::NOT_READY_REWARDED_AD);
        screens.driver->Step(2);
    };
    triggerBoth();
    EXPECT_FALSE(screens.driver->IsVisible(DIALOG));

    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    ASSERT_TRUE(screens.driver->Tap(YES_BUTTON));  // the shortage form's OK
    triggerBoth();
    EXPECT_FALSE(screens.driver->IsVisible(DIALOG));

    ASSERT_TRUE(screens.Show(Nav::ABOUT_SCENE));
    triggerBoth();
    // Coming back to the level screen shows that the events raised while it was hidden were not
    // kept for later.
    ASSERT_TRUE(screens.Show(Nav::CATEGORY_SCENE));
    EXPECT_FALSE(screens.driver->IsVisible(DIALOG));
    // The count covers all three rounds: a not-ready event must not bring up the message either
    // when no dialog is open.
    EXPECT_EQ(messages, 0);
    EXPECT_FALSE(LevelUnlocked(2));
}

}  // namespace
}  // namespace Kestrova
