// The main menu's first run with the later services present or not: the rating prompt before
// the consent dialog, and the banner 3 s later once consent is settled.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuPlayer.h"
#include "database/GallerySQLThreadHelper.h"
#include "engine/platform/Format.h"
#include "menus/KSVMainMenuSceneController.h"
#include "menus/MainMenuHooks.h"
#include "screens/gallery/KSVGallerySceneController.h"

namespace Kestrova {
namespace {

using testing::MenuPlayer;
using Events = std::vector<std::string>;

// One combination of services. The two Manager flags say whether the hooks are set at all, the two
// Due flags what the hooks answer. Both event lists count from the start of the run, so
// afterAnswer begins with what beforeAnswer holds.
struct FirstRunCase {
    const char* name;
    bool ratingDue;
    bool consentManager;
    bool consentDue;
    bool advertManager;
    Events beforeAnswer;  // up to the first frames of the menu
    Events afterAnswer;   // once the consent dialog was answered
};

class MainMenuHooksTest : public ::testing::Test {
protected:
    // The hooks are global and their lambdas refer to locals of the test body, so they must not
    // stay set after the test.
    void TearDown() override { MainMenuHooks::Current() = {}; }
};

TEST_F(MainMenuHooksTest, TheFirstRunAsksInOrderAndStartsTheBannerWhenConsentIsSettled) {
    const FirstRunCase cases[] = {
        {"first start", false, true, true, true, {"consent"}, {"consent", "banner 3"}},
        {"consent given", false, true, false, true, {"banner 3"}, {"banner 3"}},
        {"no consent manager", false, false, false, true, {"banner 3"}, {"banner 3"}},
        {"rating and consent due",
         true,
         true,
         true,
         true,
         {"rating", "consent"},
         {"rating", "consent", "banner 3"}},
        {"no advertising manager", false, true, true, false, {"consent"}, {"consent"}},
    };
    for (const FirstRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        Events events;
        // Stays empty when no consent dialog was shown; the check before the call below depends on
        // that.
        std::function<void()> answer;
        MainMenuHooks hooks;
        hooks.canDisplayRTGDialog = [&c] { return c.ratingDue; };
        hooks.showRTGDialog = [&events] { events.push_back("rating"); };
        // Without a consent manager both hooks stay empty. The menu then takes consent as settled,
        // and the banner is asked for at once.
        if (c.consentManager) {
            hooks.isConsentDialogDue = [&c] { return c.consentDue; };
            hooks.showConsentDialog = [&](std::function<void()> endAction) {
                events.push_back("consent");
                // The end action is kept and not called, which holds the dialog open: the test can
                // then see that no banner was asked for before the answer.
                answer = std::move(endAction);
            };
        }
        if (c.advertManager) {
            hooks.showBannerWithDelay = [&events](float seconds) {
                // The delay goes into the event text, so "banner 3" checks the three seconds as
                // well as the call.
                events.push_back(engine::Format("banner {0}", seconds));
            };
        }
        // Set before the player is constructed, because constructing it already starts the game
        // and runs into the menu.
        MainMenuHooks::Current() = hooks;
        MenuPlayer player;
        ASSERT_TRUE(player.started);
        player.driver->Step(3);
        EXPECT_EQ(events, c.beforeAnswer);
        if (answer) {
            // Answering is what releases the banner. In the case with rating and consent due, the
            // list grows here from rating, consent to rating, consent, banner 3.
            answer();
        }
        EXPECT_EQ(events, c.afterAnswer);
        // Showing the menu again does not run the first run again.
        KSVSceneLoadingHelper::ToAboutScene();
        KSVSceneLoadingHelper::ToMainMenu();
        player.driver->Step(3);
        // The list is unchanged after leaving the menu and coming back, so neither the prompts nor
        // the banner request came a second time.
        EXPECT_EQ(events, c.afterAnswer);
        // The hooks refer to this pass's events and answer, which end with the pass, so they are
        // cleared before the next case.
        MainMenuHooks::Current() = {};
    }
}

TEST_F(MainMenuHooksTest, ButtonsOfLaterServicesReachTheirHooksOrGoOnWithout) {
    Events events;
    // Only this hook is set. The other buttons tapped in this test have to work with theirs empty.
    MainMenuHooks::Current().showLeaderboards = [&events] { events.push_back("leaderboards"); };
    MenuPlayer player;
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.driver->Tap("MainMenuScene/MainMenuCanvas/LeaderboardsButton"));
    EXPECT_EQ(events, (Events{"leaderboards"}));
    // The gallery is switched to and starts reading the persons at once.
    ASSERT_TRUE(player.driver->Tap("MainMenuScene/MainMenuCanvas/GalleryButton"));
    // Checked without stepping the driver after the tap: the switch to the gallery is done by the
    // time Tap returns.
    EXPECT_EQ(MenuPlayer::ActiveScene(), KSVSceneLoadingHelper::GALLERY_SCENE);
    const KSVGallerySceneController* gallery = KSVGallerySceneController::FindInstance();
    ASSERT_NE(gallery, nullptr);
    // Each pointer on the way to the adapter is asserted first, as the next line reads through it.
    ASSERT_NE(gallery->gallerySqlThreadHelper, nullptr);
    EXPECT_NE(gallery->gallerySqlThreadHelper->adapter(), nullptr);
    KSVSceneLoadingHelper::ToMainMenu();
    ASSERT_TRUE(player.StepUntilShown(KSVSceneLoadingHelper::MAIN_MENU_SCENE));
    // No more-games controller yet: the switch alone, and a log line.
    ASSERT_TRUE(player.driver->Tap("MainMenuScene/MainMenuCanvas/MoreGamesButton"));
    // Without a hook the button still has to bring the player to its screen; the log line below
    // shows that the call was noticed.
    EXPECT_TRUE(player.StepUntilShown(KSVSceneLoadingHelper::MORE_GAMES_SCENE));
    EXPECT_TRUE(player.log.Contains(engine::LogLevel::Info, "ShowMoreGamesWithSwitch"));
}

TEST_F(MainMenuHooksTest, TheControllerIsFoundByItsObjectWhileTheMenuIsShown) {
    MenuPlayer player;
    ASSERT_TRUE(player.started);
    KSVMainMenuSceneController* menu = KSVMainMenuSceneController::FindInstance();
    // The lookup gives a pointer that can be null, so it is asserted before the name and the
    // loader are read.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->gameObject().name(), "MainMenuSceneController");
    EXPECT_TRUE(menu->sceneLoader.Get() != nullptr);
    EXPECT_EQ(player.Text("MainMenuScene/MainMenuCanvas/TopBar/Row/Trailing/DiamondChip/Value"),
              "30");
}

}  // namespace
}  // namespace Kestrova
