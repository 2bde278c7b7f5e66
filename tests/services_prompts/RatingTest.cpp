// The rate-this-game prompts as the player meets them: the main menu's dialog at the 5th, 15th
// and 35th start until it is answered, before the consent dialog when both are due, and the
// summary's stars, where any vote counts as rated and only a high one opens the store page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../screens_summary/SummaryTestSupport.h"
#include "PromptsPlayer.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/sdk/Analytics.h"
#include "engine/ui/Button.h"
#include "menus/StoreLinks.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/rating/RTGManager.h"
#include "tests/support/RecordingOpener.h"

namespace Kestrova {
namespace {

using engine::PlayerPrefs;
using testing::EarlierRuns;
using testing::MenuPlayer;
using testing::PromptsSetup;
using testing::RTG_DIALOG;
using testing::RTG_NO;
using testing::RTG_YES;
using testing::STARS;
using Nav = KSVSceneLoadingHelper;

// The analytics helper, as the program places it, once the menu is up.
void PlaceAnalytics(MenuPlayer& player) {
    Utils::AnalyticsHelper::AddTo(engine::GameObject::Create("AnalyticsHelper"));
    player.driver->Step();
}

// The events of the run's analytics log, as "name parameter=value".
std::vector<std::string> LoggedEvents(const MenuPlayer& player) {
    std::vector<std::string> events;
    for (const auto& event :
         engine::sdk::Analytics::ReadLog(player.files.data() / "analytics.jsonl")) {
        // Gives one entry for each parameter, so an event with two parameters appears twice and an
        // event without parameters does not appear at all.
        for (const auto& [name, value] : event.parameters) {
            // get_if returns null when the value is not a string. The other branch then takes it
            // as an int, and std::get throws if it is neither, so a further value type needs a
            // branch of its own here.
            const auto* text = std::get_if<std::string>(&value);
            events.push_back(event.name + " " + name + "=" +
                             (text != nullptr ? *text : std::to_string(std::get<int>(value))));
        }
    }
    // The log is closed once it has been read, so call this after the last action whose event
    // matters in that run.
    engine::sdk::Analytics::Close();
    return events;
}

// StarPanel derives from this fixture and so gets the same clean-up after each of its tests.
class Rating : public ::testing::Test {
protected:
    void TearDown() override { testing::ClearHooks(); }
};

TEST_F(Rating, TheDialogComesExactlyAtTheNamedStarts) {
    // Each of the starts 5, 15 and 35 stands between its two neighbours, so a counter that is off
    // by one in either direction fails a row.
    const struct {
        int start;
        bool shown;
    } cases[] = {{1, false}, {4, false},  {5, true},   {6, false}, {14, false},
                 {15, true}, {16, false}, {34, false}, {35, true}, {36, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.start));
        {
            // The setup takes the number of earlier starts, and building the player adds the
            // current one: for start 5 the store begins at 4 and the counter then reads 5. For
            // start 1 the number is 0, and PrepareStore writes no counter at all, as on a new
            // installation.
            MenuPlayer player(PromptsSetup({c.start - 1, true}));
            ASSERT_TRUE(player.started);
            player.driver->Step(3);
            EXPECT_EQ(player.driver->IsVisible(RTG_DIALOG), c.shown);
            EXPECT_EQ(PlayerPrefs::GetInt(RTGManager::RTG_APP_START_COUNTER_KEY, -1), c.start);
            // A run counts once, however often the menus are loaded.
            ASSERT_TRUE(testing::ReloadMenus(player));
            EXPECT_EQ(PlayerPrefs::GetInt(RTGManager::RTG_APP_START_COUNTER_KEY, -1), c.start);
        }
        // TearDown comes only after the last row, so each row clears the hooks and the rating's
        // session state that its player left.
        testing::ClearHooks();
    }
}

TEST_F(Rating, TheDialogReturnsWithinItsRunUntilAnsweredAndNoOnlyDefersIt) {
    // Four earlier starts make this the fifth, the first one at which the dialog is due; with the
    // consent already answered, no other dialog lies over it.
    MenuPlayer player(PromptsSetup({4, true}));
    ASSERT_TRUE(player.started);
    player.driver->Step(3);
    ASSERT_TRUE(player.driver->IsVisible(RTG_DIALOG));
    // rfind with position 0 can match only at the very beginning, so a result of 0 means that the
    // text starts with this question. Whatever follows it is left unchecked.
    EXPECT_EQ(player.Text(RTG_DIALOG + "/Card/Text").rfind("Do you like this game?", 0), 0u);
    ASSERT_TRUE(testing::ReloadMenus(player));
    player.driver->Step(3);
    EXPECT_TRUE(player.driver->IsVisible(RTG_DIALOG));

    // No, and at once off to the levels: the answer holds for the rest of the run.
    ASSERT_TRUE(player.driver->Tap(RTG_NO));
    EXPECT_FALSE(player.driver->IsVisible(RTG_DIALOG));
    ASSERT_TRUE(player.driver->Tap(testing::MENU + "LevelsButton"));
    ASSERT_TRUE(player.StepUntilShown(Nav::CATEGORY_SCENE));
    player.driver->RunFor(1.0);
    // No is remembered in this static flag, which lasts for the run, while the confirm key checked
    // at the end stays unset. That is the difference from Yes, which writes the key to the store.
    EXPECT_FALSE(RTGManager::canShowDuringThisSession);
    ASSERT_TRUE(testing::ReloadMenus(player));
    player.driver->Step(3);
    EXPECT_FALSE(player.driver->IsVisible(RTG_DIALOG));
    EXPECT_EQ(PlayerPrefs::GetInt(RTGManager::RTG_CONFIRM_KEY, 0), 0);
}

TEST_F(Rating, YesRatesForGoodAndOpensTheStorePage) {
    test_support::RecordingOpener opener;
    {
        MenuPlayer player(PromptsSetup({14, true}));
        ASSERT_TRUE(player.started);
        player.driver->Step(3);
        ASSERT_TRUE(player.driver->Tap(RTG_YES));
        EXPECT_FALSE(player.driver->IsVisible(RTG_DIALOG));
        EXPECT_EQ(PlayerPrefs::GetInt(RTGManager::RTG_CONFIRM_KEY, 0), 1);
        EXPECT_EQ(opener.Opened(), std::vector<std::string>{std::string(GAME_STORE_PAGE_URL)});
    }
    // The second half is a new run at start 35, where the dialog is due again. The confirm key
    // written by the setup is therefore the only thing that can keep it away.
    testing::ClearHooks();
    MenuPlayer later(
        PromptsSetup({34, true, [] { PlayerPrefs::SetInt(RTGManager::RTG_CONFIRM_KEY, 1); }}));
    ASSERT_TRUE(later.started);
    later.driver->Step(3);
    EXPECT_FALSE(later.driver->IsVisible(RTG_DIALOG));
}

TEST_F(Rating, EachAnswerIsLoggedForAnalyticsWhenTheHelperExists) {
    const struct {
        const char* name;
        std::string button;
        std::vector<std::string> events;
    } cases[] = {
        {"yes", RTG_YES, {"rtgDialogDecision userConfirm=true"}},
        {"no", RTG_NO, {"rtgDialogDecision userConfirm=false"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The yes row opens the store page, so an opener is in place although this test does
            // not look at what it recorded.
            test_support::RecordingOpener opener;
            MenuPlayer player(PromptsSetup({4, true}));
            ASSERT_TRUE(player.started);
            // Placed before the tap, because the helper has to exist at the moment the answer is
            // given.
            PlaceAnalytics(player);
            player.driver->Step(3);
            ASSERT_TRUE(player.driver->Tap(c.button));
            EXPECT_EQ(LoggedEvents(player), c.events) << "logged when given";
        }
        testing::ClearHooks();
    }
}

TEST_F(Rating, WhenBothAreDueTheConsentDialogLiesOverTheRatingDialog) {
    // Both prompts are due here: four earlier starts make this the fifth, and the consent is still
    // open.
    MenuPlayer player(PromptsSetup({4, false}));
    ASSERT_TRUE(player.started);
    player.driver->Step(3);
    ASSERT_TRUE(player.driver->IsVisible(RTG_DIALOG));
    ASSERT_TRUE(player.driver->IsVisible(testing::CONSENT_DIALOG));
    engine::GameObject* rating = engine::FindObjectByName(RTG_DIALOG);
    engine::GameObject* consent = engine::FindObjectByName(testing::CONSENT_DIALOG);
    ASSERT_NE(rating, nullptr);
    ASSERT_NE(consent, nullptr);
    // IsVisible is true for both dialogs at once and cannot tell which is on top. The sibling
    // index can, and the two may be compared because both are children of the same canvas.
    EXPECT_GT(consent->GetSiblingIndex(), rating->GetSiblingIndex());
    // Answering the consent leaves the rating question up.
    ASSERT_TRUE(player.driver->Tap(testing::CONSENT_NO));
    EXPECT_TRUE(player.driver->IsVisible(RTG_DIALOG));
}

// The summary of a won game with the star panel up, as the player meets it after a game.
class StarPanel : public Rating {
protected:
    // Passes through the game screen without playing: the summary is handed a ready-made result.
    // Each step that does not come up returns false, so the caller must wrap the call in
    // ASSERT_TRUE and go no further. True means that the Accept button has been scrolled into view
    // and can be tapped.
    bool ShowWonGame(MenuPlayer& player) {
        Nav::LoadGameScenesAndStartSinglePlayerNormalGame();
        if (!player.StepUntilShown(Nav::GAME_SCENE, 10.0)) {
            return false;
        }
        Nav::ToSummaryScene();
        if (!player.StepUntilShown(KSVSummarySceneController::SceneName)) {
            return false;
        }
        KSVSummarySceneController* summary = KSVSummarySceneController::FindInstance();
        if (summary == nullptr) {
            return false;
        }
        summary->ShowSummary(
            testing::FinishedGame(10, 9, KSVGameState::ResultState::STATE_NORMAL_WINNER));
        player.driver->Step(2);
        if (!summary->isRateViewShown()) {
            return false;
        }
        // The stars lie under the summary: the player scrolls down to them.
        const auto view = player.driver->CenterOf("SummaryScene/SummaryCanvas/RateScroll");
        // If the scroll area was not found, view is empty and the loop is skipped. The limit of 40
        // makes a panel that never comes into view end in a false result and not in an endless
        // loop.
        for (int i = 0; view && i < 40 && !player.driver->IsVisible(STARS + "AcceptButton"); ++i) {
            player.driver->Scroll(*view, -2.f);
            player.driver->Step();
        }
        player.driver->Step(10);
        return player.driver->IsVisible(STARS + "AcceptButton");
    }
    static std::string Star(int k) { return STARS + "Stars/Star" + std::to_string(k); }
    // False also covers a path without an object and an object without a Button; the null checks
    // keep the later calls from being made on nothing.
    static bool Pressable(std::string_view path) {
        engine::GameObject* object = engine::FindObjectByName(path);
        auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->IsInteractable();
    }
    static std::vector<bool> Filled(MenuPlayer& player) {
        std::vector<bool> filled;
        for (int k = 1; k <= 5; ++k) {
            filled.push_back(player.driver->IsVisible(Star(k) + "/Filled"));
            // A star shows either its filled or its empty picture, never both and never neither.
            // The check sits inside the helper, so it is repeated at every call.
            EXPECT_NE(filled.back(), player.driver->IsVisible(Star(k) + "/Empty")) << k;
        }
        return filled;
    }
};

TEST_F(StarPanel, AnyVoteCountsAsRatedAndOnlyAHighOneOpensTheStorePage) {
    const struct {
        const char* name;
        std::vector<int> picks;  // the stars tapped in turn; the last is the vote
        bool storeOpened;
    } cases[] = {
        {"three", {3}, false},
        {"four", {4}, true},
        {"five then two", {5, 2}, false},
        {"one", {1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            test_support::RecordingOpener opener;
            // One earlier start makes this the second, at which no rating dialog is due, and the
            // consent is answered, so the menu comes up without a dialog over it.
            MenuPlayer player(PromptsSetup({1, true}));
            ASSERT_TRUE(player.started);
            ASSERT_TRUE(ShowWonGame(player));
            // Before the first star is tapped there is no vote to send, so the button must be
            // locked.
            EXPECT_FALSE(Pressable(STARS + "AcceptButton"));
            for (int pick : c.picks) {
                ASSERT_TRUE(player.driver->Tap(Star(pick)));
            }
            const int vote = c.picks.back();
            std::vector<bool> expected(5, false);
            // Fills every star up to the vote: 4 gives four true values and one false. In the row
            // "five then two" the vote is 2, so stars 3 to 5, filled by the first tap, must be
            // empty again.
            std::fill_n(expected.begin(), vote, true);
            EXPECT_EQ(Filled(player), expected);
            ASSERT_TRUE(Pressable(STARS + "AcceptButton"));
            ASSERT_TRUE(player.driver->Tap(STARS + "AcceptButton"));

            // Expected in every row, also for a vote of 1: the vote itself counts as rated,
            // whatever its height.
            EXPECT_EQ(PlayerPrefs::GetInt(RTGManager::RTG_CONFIRM_KEY, 0), 1);
            EXPECT_EQ(player.Text(STARS + "Heading"), "Thank You");
            EXPECT_FALSE(Pressable(STARS + "AcceptButton"));
            for (int k = 1; k <= 5; ++k) {
                EXPECT_FALSE(Pressable(Star(k))) << k;
            }
            // The stars are locked by now but must still show the vote that was sent.
            EXPECT_EQ(Filled(player), expected);
            if (c.storeOpened) {
                EXPECT_EQ(opener.Opened(),
                          std::vector<std::string>{std::string(GAME_STORE_PAGE_URL)});
            } else {
                // With no page due there is no entry to wait for, so the check looks at what has
                // been recorded so far.
                EXPECT_TRUE(opener.OpenedUpToNow().empty());
            }
            EXPECT_TRUE(player.log.Contains(
                engine::LogLevel::Info,
                "OnRateAcceptClick called: currentActiveStars: " + std::to_string(vote)));
            EXPECT_TRUE(LoggedEvents(player).empty());  // no analytics helper: no event

            // Rated: the next good game shows no panel.
            KSVSummarySceneController::FindInstance()->ShowSummary(
                testing::FinishedGame(10, 10, KSVGameState::ResultState::STATE_NORMAL_WINNER));
            // This is a normal win like the one that raised the panel in ShowWonGame, so it is the
            // vote given in between that holds the panel back.
            EXPECT_FALSE(KSVSummarySceneController::FindInstance()->isRateViewShown());
        }
        testing::ClearHooks();
    }
}

TEST_F(StarPanel, AVoteIsLoggedForAnalyticsWhenTheHelperExists) {
    {
        test_support::RecordingOpener opener;
        MenuPlayer player(PromptsSetup({1, true}));
        ASSERT_TRUE(player.started);
        PlaceAnalytics(player);
        ASSERT_TRUE(ShowWonGame(player));
        ASSERT_TRUE(player.driver->Tap(Star(2)));
        ASSERT_TRUE(player.driver->Tap(STARS + "AcceptButton"));
        // A vote of 2 opens no store page, as the row "five then two" shows, yet it is logged: the
        // event goes with the vote and not with the page.
        EXPECT_EQ(LoggedEvents(player), std::vector<std::string>{"summaryRTGClick rtgStar=2"});
    }
    testing::ClearHooks();
}

}  // namespace
}  // namespace Kestrova
