// The adverts as a player meets them, through the headless driver: a watched rewarded advert
// on the main menu, no advert to be had, the unlock dialog's advert, a reward that comes while
// the screens change, the banner on every screen clear of every control, and the interstitial
// between the last question and the summary.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AdvertsPlayer.h"
#include "core/GameLanguages.h"
#include "core/PrefsValues.h"
#include "engine/input/KeyboardNavigation.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/TextLayout.h"
#include "engine/sdk/ads/BannerView.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenArea.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/KSVGameSceneController.h"
#include "progress/StatsManager.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/category/KSVUnlockLevelDialogWindow.h"
#include "services/adverts/HouseAdverts.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/ScreenShotCase.h"

namespace Kestrova {
namespace {

namespace ads = engine::ads;
using Nav = KSVSceneLoadingHelper;
using testing::AdvertsPlayer;

// The longer paths are put together from the shorter ones at start-up, and within a file that
// happens from top to bottom. A path must therefore stand below those it uses.
const std::string LEVELS = "CategoryScene/CategoryCanvas/";
const std::string LEVELS_DIAMONDS = LEVELS + "TopBar/Row/Trailing/DiamondChip/Value";
const std::string UNLOCK = LEVELS + "UnlockLevelDialog/Card/";
const std::string UNLOCK_DIAMONDS = UNLOCK + "Content/DiamondCounter/Value";
const std::string UNLOCK_WATCH = UNLOCK + "Content/WatchAds/WatchAdsButton";
const std::string GAME_ANSWER = "GameScene/GameCanvas/BottomBar/AnswerPulse/AnswerButton";
const std::string ROUND_CONTINUE = "GameScene/GameCanvas/RoundOverDialog/Card/YesButton";
const std::string ROUND_NEXT = "GameScene/GameCanvas/RoundOverDialog/Card/NextButton";

// Null as long as the levels screen, which holds the window, is not loaded.
Dialogs::KSVUnlockLevelDialogWindow* UnlockWindow() {
    engine::GameObject* object = engine::FindObjectByName("UnlockLevelDialogWindow");
    return object != nullptr ? object->GetComponent<Dialogs::KSVUnlockLevelDialogWindow>()
                             : nullptr;
}

TEST(AdvertScreens, OneWatchedAdvertLeaves45AndEveryCounterShowsIt) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup{});  // no diamonds stored
    ASSERT_TRUE(ads_.player->started);
    // With nothing stored the counter shows the starting 30, so the advert's 15 make the 45
    // expected everywhere below.
    EXPECT_EQ(ads_.Text(testing::MENU_DIAMONDS), "30");
    // A tap on the chip before the advert is loaded would lead to the apology instead, as the next
    // test shows.
    ASSERT_TRUE(ads_.StepUntilReal([&] { return ads_.RewardedLoaded(); }));
    ASSERT_TRUE(ads_.driver().Tap(testing::MENU_CHIP));
    ASSERT_TRUE(ads_.WatchToTheEndAndClose());
    EXPECT_EQ(testing::StoredDiamonds(), 45);
    EXPECT_EQ(ads_.Text(testing::MENU_DIAMONDS), "45");
    EXPECT_EQ(ads_.clicks, std::vector<std::string>{"MainMenu"});
    EXPECT_EQ(ads_.completions, std::vector<bool>{true});

    // The menu's counter changes while it is on view, but the levels screen and its dialog open
    // only after the reward. They show that the new amount is read from the store.
    ASSERT_TRUE(ads_.driver().Tap(testing::MENU + "LevelsButton"));
    ASSERT_TRUE(ads_.player->StepUntilShown(Nav::CATEGORY_SCENE));
    EXPECT_EQ(ads_.Text(LEVELS_DIAMONDS), "45");
    ASSERT_TRUE(ads_.driver().Tap(LEVELS + "Levels/Row2/UnlockButton"));
    ads_.driver().Step(2);
    EXPECT_EQ(ads_.Text(UNLOCK_DIAMONDS), "45");
}

// Back on a full-screen advert: nothing during its countdown, and once the close button is
// there it closes the advert (the reward kept) without reaching the menu behind, where Back
// would quit.
TEST(AdvertScreens, BackClosesTheFullScreenAdvertOnlyAfterItsCountdown) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup{});
    ASSERT_TRUE(ads_.player->started);
    ASSERT_TRUE(ads_.StepUntilReal([&] { return ads_.RewardedLoaded(); }));
    ASSERT_TRUE(ads_.driver().Tap(testing::MENU_CHIP));
    ASSERT_TRUE(ads_.StepUntilReal([] { return ads::AdvertisingSdk::IsShowingFullScreen(); }));
    ads_.driver().PressBack();
    ads_.driver().Step(2);
    EXPECT_TRUE(ads::AdvertisingSdk::IsShowingFullScreen()) << "the countdown runs";

    ads_.driver().RunFor(testing::AD_COUNTDOWN_SECONDS + 0.2);
    ASSERT_TRUE(ads_.driver().IsVisible(testing::AD_CLOSE));
    ads_.driver().PressBack();
    ads_.driver().Step(3);
    EXPECT_FALSE(ads::AdvertisingSdk::IsShowingFullScreen());
    EXPECT_EQ(testing::StoredDiamonds(), 45);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    ads_.driver().Step(3);
    EXPECT_TRUE(ads_.driver().IsVisible(testing::MENU_CHIP));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST(AdvertScreens, WithNoFillTheWatchButtonSaysSorryAndRecordsTheFailedCompletion) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup::WithFill(ads::AdFill::Never()));
    ASSERT_TRUE(ads_.player->started);
    // Waits for the failed load to end, so that the tap meets a missing advert and not one that is
    // still loading.
    ASSERT_TRUE(
        ads_.StepUntilReal([] { return !AdvertsPlayer::Manager()->rewardedAd()->IsLoading(); }));
    EXPECT_FALSE(ads_.driver().IsVisible(testing::MENU_NOT_READY));
    ASSERT_TRUE(ads_.driver().Tap(testing::MENU_CHIP));
    ads_.driver().Step(3);
    EXPECT_FALSE(ads::AdvertisingSdk::IsShowingFullScreen());
    ASSERT_TRUE(ads_.driver().IsVisible(testing::MENU_NOT_READY));
    EXPECT_EQ(ads_.Text(testing::MENU_NOT_READY_TEXT), "Sorry, ad can't be shown at this moment.");
    EXPECT_EQ(ads_.Text(testing::MENU_NOT_READY + "/Card/Title"), "Attention!");
    // The completion is recorded as failed although no advert was shown, and the click is recorded
    // too: one tap gives one of each.
    EXPECT_EQ(ads_.completions, std::vector<bool>{false});
    EXPECT_EQ(ads_.clicks, std::vector<std::string>{"MainMenu"});
    // -1 stands for a key that is not there. The 30 diamonds on view are only the starting amount
    // and were never written to the store.
    EXPECT_EQ(testing::StoredDiamonds(), -1) << "nothing credited, nothing written";
    ASSERT_TRUE(ads_.driver().Tap(testing::MENU_NOT_READY_OK));
    // Half a second for the message to close before it is looked for again.
    ads_.driver().RunFor(0.5);
    EXPECT_FALSE(ads_.driver().IsVisible(testing::MENU_NOT_READY));
}

TEST(AdvertScreens, TheUnlockDialogReopensInThePurchaseFormAfterAnAdvertLifts20To35) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup::WithDiamonds(20));
    ASSERT_TRUE(ads_.player->started);
    ASSERT_TRUE(ads_.driver().Tap(testing::MENU + "LevelsButton"));
    ASSERT_TRUE(ads_.player->StepUntilShown(Nav::CATEGORY_SCENE));
    ASSERT_TRUE(ads_.StepUntilReal([&] { return ads_.RewardedLoaded(); }));
    ASSERT_NE(UnlockWindow(), nullptr);
    // Opened directly for level 2 at a price of 30. With 20 diamonds stored the player is 10
    // short, so the window comes in the form that offers an advert and has no NoButton.
    UnlockWindow()->ShowProperUnlockDialog(2, 30, {});
    ads_.driver().Step(2);
    EXPECT_FALSE(ads_.driver().IsVisible(UNLOCK + "NoButton")) << "the shortage form first";
    EXPECT_EQ(ads_.Text(UNLOCK_DIAMONDS), "20");
    ASSERT_TRUE(ads_.driver().Tap(UNLOCK_WATCH));
    ASSERT_TRUE(ads_.WatchToTheEndAndClose());
    // 20 and 15 make 35, which covers the price of 30. The window changes to the purchase form by
    // itself, with no second call from here.
    EXPECT_EQ(testing::StoredDiamonds(), 35);
    ASSERT_TRUE(ads_.driver().IsVisible(UNLOCK + "NoButton"));
    EXPECT_EQ(ads_.Text(UNLOCK + "Text"), "Do you want to unlock level 2 for 30 diamonds?");
    EXPECT_EQ(ads_.Text(UNLOCK_DIAMONDS), "35");
    // The counter in the bar behind the dialog has to follow as well, not only the one inside it.
    EXPECT_EQ(ads_.Text(LEVELS_DIAMONDS), "35");
    EXPECT_EQ(ads_.clicks, std::vector<std::string>{"UnlockDialog"});
}

// No advert to be had, on the level list as the program builds it (the top bar's chip has a
// reward part of its own): the message's OK brings the unlock dialog back with its offer, and
// the chip's part leaves the message to the dialog that asked.
TEST(AdvertScreens, WithNoFillTheUnlockDialogComesBackAfterTheSorryMessage) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup::WithFill(ads::AdFill::Never()));
    ASSERT_TRUE(ads_.player->started);
    ASSERT_TRUE(ads_.driver().Tap(testing::MENU + "LevelsButton"));
    ASSERT_TRUE(ads_.player->StepUntilShown(Nav::CATEGORY_SCENE));
    ASSERT_TRUE(
        ads_.StepUntilReal([] { return !AdvertsPlayer::Manager()->rewardedAd()->IsLoading(); }));
    ASSERT_TRUE(ads_.driver().Tap(LEVELS + "Levels/Row2/UnlockButton"));
    ads_.driver().Step(2);
    ASSERT_TRUE(ads_.driver().IsVisible(LEVELS + "UnlockLevelDialog"));
    ASSERT_TRUE(ads_.driver().Tap(UNLOCK_WATCH));
    ads_.driver().Step(3);
    const std::string sorry = LEVELS + "RewardedAdDialog";
    ASSERT_TRUE(ads_.driver().IsVisible(sorry));
    EXPECT_FALSE(ads_.driver().IsVisible(LEVELS + "UnlockLevelDialog"));
    ASSERT_TRUE(ads_.driver().Tap(sorry + "/Card/YesButton"));
    ads_.driver().RunFor(0.5);
    EXPECT_FALSE(ads_.driver().IsVisible(sorry));
    ASSERT_TRUE(ads_.driver().IsVisible(LEVELS + "UnlockLevelDialog"));
    EXPECT_EQ(ads_.Text(UNLOCK + "Text"),
              "You don't have enough diamonds(min. 82) to unlock level 2.");
    EXPECT_EQ(ads_.clicks, std::vector<std::string>{"UnlockDialog"});

    // The chip's own button still gets its message (without the dialog behind it).
    ASSERT_TRUE(ads_.driver().Tap(UNLOCK + "YesButton"));
    ads_.driver().RunFor(0.5);
    ASSERT_TRUE(ads_.driver().Tap(LEVELS + "TopBar/Row/Trailing/DiamondChip"));
    ads_.driver().Step(3);
    EXPECT_TRUE(ads_.driver().IsVisible(sorry));
    EXPECT_FALSE(ads_.driver().IsVisible(LEVELS + "UnlockLevelDialog"));
}

// A label shows its whole text on one line inside its box.
void ExpectWholeOnOneLine(AdvertsPlayer& ads_, const std::string& path, const std::string& text) {
    SCOPED_TRACE(path);
    engine::GameObject* object = ads_.driver().Find(path);
    ASSERT_NE(object, nullptr);
    auto* label = object->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), text);
    const engine::TextLayout& layout = label->GetLayout();
    EXPECT_TRUE(layout.fits);
    EXPECT_EQ(layout.lines.size(), 1u);
}

// A balance carried over or edited to the top of the range: an advert reward stops at the
// top instead of wrapping to a negative balance (which the repair would reset to 30), and the
// chips and the unlock dialog's counter show the balance whole on one line.
TEST(AdvertScreens, ALargeBalanceTakesARewardWithoutOverflowAndShowsWhole) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup::WithDiamonds(2147483640));
    ASSERT_TRUE(ads_.player->started);
    ASSERT_TRUE(ads_.StepUntilReal([&] { return ads_.RewardedLoaded(); }));
    ASSERT_TRUE(ads_.driver().Tap(testing::MENU_CHIP));
    ASSERT_TRUE(ads_.WatchToTheEndAndClose());
    EXPECT_EQ(testing::StoredDiamonds(), 2147483647);
    ExpectWholeOnOneLine(ads_, testing::MENU_DIAMONDS, "2147483647");
    EXPECT_TRUE(ads_.driver().Capture("artefacts/adverts/large_balance_menu.png"));

    ASSERT_TRUE(ads_.driver().Tap(testing::MENU + "LevelsButton"));
    ASSERT_TRUE(ads_.player->StepUntilShown(Nav::CATEGORY_SCENE));
    ExpectWholeOnOneLine(ads_, LEVELS_DIAMONDS, "2147483647");
    EXPECT_EQ(testing::StoredDiamonds(), 2147483647) << "the chip's repair keeps it";
    ASSERT_TRUE(ads_.driver().Tap(LEVELS + "Levels/Row2/UnlockButton"));
    ads_.driver().Step(2);
    ExpectWholeOnOneLine(ads_, UNLOCK_DIAMONDS, "2147483647");
    EXPECT_TRUE(ads_.driver().Capture("artefacts/adverts/large_balance_unlock.png"));
}

// The banner's creatives carry the other games' names: after the player switches to Russian
// (where every one of them reads differently) the banner on the menu speaks Russian too.
TEST(AdvertScreens, TheBannerSpeaksTheLanguageThePlayerSwitchedTo) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup{});
    ASSERT_TRUE(ads_.player->started);
    const std::string title = testing::BANNER + "/Title";
    ASSERT_TRUE(ads_.StepUntilReal([&] { return ads_.driver().IsVisible(title); }));
    const auto names = [] {
        std::vector<std::string> shown;
        for (const engine::ads::HouseAdvert& advert : HouseAdvertsOfTheCatalogue()) {
            shown.push_back(advert.title);
        }
        return shown;
    };
    const std::vector<std::string> english = names();
    EXPECT_THAT(english, ::testing::Contains(ads_.Text(title)));

    ASSERT_TRUE(ads_.driver().Tap(testing::MENU + "TopBar/Row/LeadingButton"));
    ASSERT_TRUE(ads_.player->StepUntilShown(Nav::SETTINGS_SCENE));
    for (int step = 0; step < static_cast<int>(GameLanguages::RUSSIAN); ++step) {
        ASSERT_TRUE(ads_.driver().Tap("SettingsScene/SettingsCanvas/LanguageCounter/PlusButton"));
    }
    ASSERT_TRUE(ads_.driver().Tap("SettingsScene/SettingsCanvas/SaveButton"));
    ASSERT_TRUE(ads_.player->StepUntilShown(Nav::MAIN_MENU_SCENE));
    const std::vector<std::string> russian = names();
    for (std::size_t i = 0; i < english.size(); ++i) {
        ASSERT_NE(russian[i], english[i]) << "every name reads differently in Russian";
    }
    EXPECT_TRUE(ads_.StepUntilReal(
        [&] {
            return ads_.driver().IsVisible(title) &&
                   std::find(russian.begin(), russian.end(), ads_.Text(title)) != russian.end();
        },
        10.0))
        << ads_.Text(title);
    EXPECT_TRUE(ads_.driver().Capture("artefacts/adverts/banner_after_switch_ru.png"));
}

// From the keyboard the banner comes after every control of the menu: Shift+Tab as the first
// key lands on the menu's last control, not the advert, and Tab goes round the screen in
// reading order with the banner at the end of the round.
TEST(AdvertScreens, TheBannerTakesTheKeyboardFocusOnlyAfterTheMenusControls) {
    test_support::RecordingOpener opener;
    AdvertsPlayer ads_(AdvertsPlayer::Setup{});
    ASSERT_TRUE(ads_.player->started);
    ASSERT_TRUE(ads_.StepUntilReal([&] { return ads_.driver().IsVisible(testing::BANNER); }));
    const engine::GameObject* banner = ads_.driver().Find(testing::BANNER);
    const std::vector<engine::Selectable*> controls =
        engine::KeyboardNavigation::FocusableControls();
    ASSERT_GT(controls.size(), 2u);
    EXPECT_EQ(&controls.back()->gameObject(), banner);

    ads_.driver().PressKeys({engine::KeyCode::LeftShift, engine::KeyCode::Tab});
    ASSERT_NE(engine::FocusRing::focused(), nullptr);
    EXPECT_NE(&engine::FocusRing::focused()->gameObject(), banner);
    EXPECT_EQ(engine::FocusRing::focused(), controls[controls.size() - 2]);

    for (std::size_t step = 1; step <= controls.size(); ++step) {
        ads_.driver().PressKey(engine::KeyCode::Tab);
        EXPECT_EQ(engine::FocusRing::focused(),
                  controls[(controls.size() - 2 + step) % controls.size()])
            << step;
    }
    ads_.driver().PressKey(engine::KeyCode::Return);  // on the menu's last control
    EXPECT_TRUE(opener.Opened().empty());
}

// The SDK's reward callback comes while the menu set is being replaced by the game set: the
// reward is in the store once, at once, and the counters of the screens that show next have it.
TEST(AdvertScreens, ARewardThatComesWhileTheScreensChangeIsCreditedExactlyOnce) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup{});
    ASSERT_TRUE(ads_.player->started);
    const std::filesystem::path file = ads_.player->files.data() / "prefs.kvs";
    // A store on a real file takes the place of the one in use, so that the test can read from the
    // disk what has been written at the moment of the reward.
    engine::PreferenceStore disk(file);
    engine::PlayerPrefs::Use(&disk);
    ASSERT_TRUE(ads_.StepUntilReal([&] { return ads_.RewardedLoaded(); }));
    KSVSceneLoader* loader = KSVSceneLoader::FindInstance();
    ASSERT_NE(loader, nullptr);
    // Loading the menu's set again is enough to have a change of screens under way. The single
    // frame after it starts the change without finishing it, which the assertion makes sure of.
    loader->LoadScenes(KSVSceneLoadingHelper::MenuScenes());
    ads_.driver().Step();
    ASSERT_TRUE(loader->isLoading());
    const auto rewarded = AdvertsPlayer::Manager()->rewardedAd();
    // Handed over now and run in a later frame, the way the SDK delivers its callbacks. The advert
    // is captured by value, so the callback does not depend on what the manager holds by then.
    ads::AdvertisingSdk::Post([rewarded] {
        rewarded->OnUserEarnedReward(ads::AdvertisingSdk::RewardOf(ads::AdKind::Rewarded));
    });
    bool creditedWhileLoading = false;
    // Takes the place of the hook that normally fills the completions, so it has to add the result
    // itself. It also notes whether the screens were still loading when the reward was credited.
    AdvertServiceHooks::Current().logWatchRewardedAdOnCompleted = [&](bool result) {
        ads_.completions.push_back(result);
        creditedWhileLoading = loader->isLoading();
    };
    ads_.driver().Step();
    EXPECT_TRUE(creditedWhileLoading);
    // A second store opened on the same file knows only what is on the disk, so a value still
    // waiting in memory would not pass.
    EXPECT_EQ(engine::PreferenceStore(file).GetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF), 45)
        << "on disk at once";
    ASSERT_TRUE(ads_.player->StepUntilShown(Nav::MAIN_MENU_SCENE));
    // Checked again after the new screens are up: the change of screens has neither lost the
    // reward nor credited it a second time.
    EXPECT_EQ(ads_.completions, std::vector<bool>{true});
    EXPECT_EQ(testing::StoredDiamonds(), 45);
    EXPECT_EQ(ads_.Text(testing::MENU_DIAMONDS), "45");
    // The local store is destroyed before the player, which was built earlier, so the preferences
    // must let go of it while it still exists.
    engine::PlayerPrefs::Use(nullptr);
}

// Every control of the screen on view, against the banner's rectangle.
void ExpectNoControlUnderTheBanner(AdvertsPlayer& ads_, const std::string& screen) {
    SCOPED_TRACE(screen);
    // Must hold before the next statement, which reads the banner's object without asking whether
    // it was found.
    ASSERT_TRUE(ads_.driver().IsVisible(testing::BANNER));
    // The banner and the controls are both measured in canvas coordinates, so their rectangles can
    // be compared directly.
    const engine::RectF banner =
        engine::RectTransform::Of(*ads_.driver().Find(testing::BANNER)).GetCanvasRect();
    engine::Scene* scene = engine::SceneManager::GetSceneByName(screen);
    ASSERT_NE(scene, nullptr);
    int controls = 0;
    for (engine::GameObject* root : scene->rootObjects()) {
        for (engine::Selectable* control : root->GetComponentsInChildren<engine::Selectable>()) {
            // A control that cannot be used at the moment may lie under the banner, so it is
            // neither checked nor counted.
            if (!control->IsInteractable()) {
                continue;
            }
            ++controls;
            const engine::RectF rect =
                control->GetComponent<engine::RectTransform>()->GetCanvasRect();
            EXPECT_FALSE(test_support::Overlap(rect, banner)) << control->gameObject().GetPath();
        }
    }
    // Without this a screen on which no control was found would pass without having been checked.
    EXPECT_GT(controls, 0);
    EXPECT_TRUE(ads_.driver().Capture("artefacts/adverts/banner_" + screen + ".png"));
}

TEST(AdvertScreens, TheBannerStaysOnEveryScreenWithoutCoveringAControl) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup::FiveQuickQuestions());
    ASSERT_TRUE(ads_.player->started);
    EXPECT_GT(engine::ScreenArea::bottomStripPx(), 0.f) << "room kept from the start";
    ASSERT_TRUE(ads_.StepUntilReal([&] { return ads_.driver().IsVisible(testing::BANNER); }));
    for (std::string_view name : Nav::MenuSceneNames()) {
        if (name == Nav::PRIVACY_POLICY_SCENE) {
            continue;  // a stand-in until the consent screen comes
        }
        KSVSceneLoader::FindInstance()->SwitchToScene(name);
        ASSERT_TRUE(ads_.player->StepUntilShown(name));
        ExpectNoControlUnderTheBanner(ads_, std::string(name));
    }
    KSVSceneLoader::FindInstance()->SwitchToScene(Nav::MAIN_MENU_SCENE);
    ASSERT_TRUE(ads_.player->StepUntilShown(Nav::MAIN_MENU_SCENE));
    ASSERT_TRUE(ads_.driver().Tap(testing::PLAY_BUTTON));
    ASSERT_TRUE(ads_.player->StepUntilShown(Nav::GAME_SCENE));
    // The game's controls show with its first question.
    ASSERT_TRUE(ads_.StepUntilReal(testing::QuestionRunning));
    ExpectNoControlUnderTheBanner(ads_, std::string(Nav::GAME_SCENE));
}

// The texts the summary shows, to see that nothing changed under the advert.
std::vector<std::string> SummaryTexts() {
    // Filled in the order of the scene's objects, so two calls give equal lists only if no label
    // was added, removed, moved or changed. The summary has to be loaded when this is called.
    std::vector<std::string> texts;
    engine::Scene* scene = engine::SceneManager::GetSceneByName(Nav::SUMMARY_SCENE);
    for (engine::GameObject* root : scene->rootObjects()) {
        for (engine::Text* label : root->GetComponentsInChildren<engine::Text>()) {
            texts.push_back(label->text());
        }
    }
    return texts;
}

TEST(AdvertScreens, TheInterstitialAfterTheLastQuestionCoversTheSummaryAndClosingItLosesNothing) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup::FiveQuickQuestions());
    ASSERT_TRUE(ads_.player->started);
    ASSERT_TRUE(ads_.driver().Tap(testing::PLAY_BUTTON));
    ASSERT_TRUE(ads_.player->StepUntilShown(Nav::GAME_SCENE));
    // Loaded before the game ends, because an advert that is not ready by then could not cover the
    // summary.
    ASSERT_TRUE(
        ads_.StepUntilReal([] { return AdvertsPlayer::Manager()->interstitial()->IsLoaded(); }));
    for (int question = 1; question <= 5; ++question) {
        SCOPED_TRACE(question);
        // Questions 1 to 4 end with the button that goes on, question 5 with the one that leads to
        // the summary.
        const std::string& next = question < 5 ? ROUND_CONTINUE : ROUND_NEXT;
        // No pick: the time runs out and the question ends.
        ASSERT_TRUE(ads_.player->StepUntil([&] { return ads_.driver().IsVisible(next); }, 15.0));
        // The last button is left alone here, so that the check after the loop can show that no
        // advert opens before it is tapped.
        if (question < 5) {
            ASSERT_TRUE(ads_.driver().Tap(next));
        }
    }
    EXPECT_FALSE(ads::AdvertisingSdk::IsShowingFullScreen());
    ASSERT_TRUE(ads_.driver().Tap(ROUND_NEXT));
    ads_.driver().Step(2);
    // The advert opens within two frames of the tap, and the summary then finishes loading beneath
    // it.
    ASSERT_TRUE(ads::AdvertisingSdk::IsShowingFullScreen());
    ASSERT_TRUE(ads_.player->StepUntilShown(Nav::SUMMARY_SCENE));
    // Taken while the advert still covers the summary, for comparison with the texts after it is
    // closed.
    const std::vector<std::string> under = SummaryTexts();
    const int games = engine::PlayerPrefs::GetInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY);
    // The game is already counted at this point. The same number after the close shows that coming
    // back to the summary does not count it again.
    EXPECT_EQ(games, 1);
    ASSERT_TRUE(ads_.WatchToTheEndAndClose());
    EXPECT_EQ(test_support::ActiveSceneName(), Nav::SUMMARY_SCENE);
    EXPECT_EQ(SummaryTexts(), under);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY), games);
    EXPECT_TRUE(ads_.driver().IsVisible(testing::BANNER));
    // An advert serves once, so the manager has to fetch a new one; it is waited for here because
    // loading takes time.
    EXPECT_TRUE(ads_.StepUntilReal([] {
        return AdvertsPlayer::Manager()->interstitial()->IsLoaded();
    })) << "the next interstitial loads after the close";
}

}  // namespace
}  // namespace Kestrova
