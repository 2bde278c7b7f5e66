// The advertising manager in the running program: its requests (consent and content rating on
// every load), the unit identifiers of test mode, one instance only, the banner's start, and
// what the rewarded adverts credit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdvertsPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/ads/BannerView.h"
#include "engine/sdk/ads/RewardedInterstitialAd.h"
#include "services/consent/PrivatePolicyManager.h"

namespace Kestrova {
namespace {

namespace ads = engine::ads;
using testing::AdvertsPlayer;

// Starts the program with its advertising manager through AdvertsPlayer and judges the manager by
// the requests the SDK recorded, the log, the completion callbacks and the stored diamonds.
// Requests pile up in the order they were made, so the tests read them by index or compare counts
// from before and after an action. Loads finish in real time while the game clock is stepped, so a
// test waits for one with StepUntilReal and uses plain steps for the frames after an advert
// closes. A reward adds to a start of 30 diamonds.
TEST(AdMobManager, EveryRequestCarriesTheConsentInForceAndTheTeenRating) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup{});
    ASSERT_TRUE(ads_.player->started);
    ASSERT_NE(AdvertsPlayer::Manager(), nullptr);
    const auto first = ads::AdvertisingSdk::RecordedRequests();
    ASSERT_EQ(first.size(), 4u) << "one load of each kind at start";
    for (const auto& request : first) {
        const ads::AdRequest::Extras expected{{"npa", "1"}, {"max_ad_content_rating", "T"}};
        EXPECT_EQ(request.request.extras(), expected) << ads::ToString(request.kind);
    }
    // Consent given from now on: the next load asks for personalised adverts; consent taken
    // back: the one after does not.
    engine::GameObject& consentObject = engine::GameObject::Create("Consent");
    auto& consent = consentObject.AddComponent<PrivatePolicyManager>();
    consent.DisableNonPersonalisedAds();
    AdvertsPlayer::Manager()->LoadInterstitial();
    consent.EnableNonPersonalisedAds();
    AdvertsPlayer::Manager()->CreateRewardedVideo();
    const auto later = ads::AdvertisingSdk::RecordedRequests();
    ASSERT_EQ(later.size(), 6u);
    EXPECT_EQ(later[4].request.ExtraValue("npa"), "0");
    EXPECT_EQ(later[5].request.ExtraValue("npa"), "1");
    EXPECT_EQ(later[5].request.ExtraValue("max_ad_content_rating"), "T");
}

TEST(AdMobManager, TestModeAsksForTheSdkTestUnitsAndLogsTheOwnApplication) {
    struct Case {
        bool testMode;
        // The order counts, since the whole list is compared: banner, interstitial, rewarded,
        // rewarded interstitial, as the manager requests them at start.
        std::vector<std::string> units;
    };
    const AdvertIdentifiers& own = ANDROID_ADVERT_IDENTIFIERS;
    for (const Case& c :
         {Case{true,
               {ads::TEST_BANNER_UNIT_ID, ads::TEST_INTERSTITIAL_UNIT_ID,
                ads::TEST_REWARDED_UNIT_ID, ads::TEST_REWARDED_INTERSTITIAL_UNIT_ID}},
          Case{false,
               {std::string(own.bannerUnitId), std::string(own.interstitialUnitId),
                std::string(own.rewardedUnitId), std::string(own.rewardedInterstitialUnitId)}}}) {
        SCOPED_TRACE(c.testMode);
        // Has to come before the player is built, because the mode applies to a new manager and
        // its first loads go out during the start.
        AdMobManager::SetTestModeForNewInstance(c.testMode);
        {
            // The inner block destroys this player before the mode changes again, so each case
            // gets its own manager.
            AdvertsPlayer ads_(AdvertsPlayer::Setup{});
            ASSERT_TRUE(ads_.player->started);
            std::vector<std::string> units;
            for (const auto& request : ads::AdvertisingSdk::RecordedRequests()) {
                units.push_back(request.unitId);
            }
            EXPECT_EQ(units, c.units);
            // The application line is the same in both cases: test mode changes the units, not the
            // application.
            EXPECT_TRUE(ads_.player->log.Contains(
                engine::LogLevel::Info,
                "Kestrova.Utils.AdMobManager: InitAdMob: bramwit-kestrova-android~app"));
            EXPECT_TRUE(ads_.player->log.Contains(
                engine::LogLevel::Info, std::string("Kestrova.Utils.AdMobManager: ") +
                                            "testMode: " + (c.testMode ? "True" : "False")));
            // A normal start warns of nothing.
            EXPECT_EQ(ads_.player->log.Count(engine::LogLevel::Warning, "AdMobManager"), 0);
        }
        // The setting is static and outlives the player, so it is put back for the tests that
        // follow.
        AdMobManager::SetTestModeForNewInstance(false);
    }
}

TEST(AdMobManager, ASecondManagerDestroysItselfAndTheFirstKeepsItsAdverts) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup{});
    ASSERT_TRUE(ads_.player->started);
    AdMobManager* first = AdvertsPlayer::Manager();
    ASSERT_NE(first, nullptr);
    // Kept so that the check below can tell whether the first manager still has the same banner or
    // has made a new one.
    const auto banner = first->bannerView();
    engine::GameObject& copy = engine::GameObject::Create("LaterCopy");
    copy.AddComponent<AdMobManager>();
    // The copy gets two frames to notice the first manager and be removed.
    ads_.driver().Step(2);
    EXPECT_EQ(ads_.driver().Find("LaterCopy"), nullptr);
    EXPECT_EQ(AdvertsPlayer::Manager(), first);
    EXPECT_EQ(first->bannerView(), banner);
    EXPECT_EQ(ads::AdvertisingSdk::RecordedRequests().size(), 4u) << "the copy loaded nothing";
}

// The menu starts the banner three seconds after it opens; from then it stays on.
TEST(AdMobManager, TheBannerComesThreeSecondsAfterTheMainMenuStarts) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup{});
    ASSERT_TRUE(ads_.player->started);
    // Taken when the player has finished starting, and used as the zero point for the times below.
    const double shownAt = engine::Time::unscaledTime();
    ASSERT_TRUE(
        ads_.StepUntilReal([] { return AdvertsPlayer::Manager()->bannerView()->IsLoaded(); }));
    // The load runs in real time while the game clock steps on: on a busy machine it can
    // outlast the three seconds, and then the delay cannot be seen.
    const double loadedAfter = engine::Time::unscaledTime() - shownAt;
    // The limit stays under the 2.8 s used below, so the remaining run is at least 0.3 s long and
    // never negative.
    if (loadedAfter > 2.5) {
        GTEST_SKIP() << "the banner took " << loadedAfter << " s of game time to load";
    }
    EXPECT_FALSE(ads_.driver().IsVisible(testing::BANNER));
    // Brings the total to 2.8 s whatever the load took: after a load of 1.2 s it runs another 1.6
    // s. The banner must still be hidden then, though it is loaded.
    ads_.driver().RunFor(2.8 - loadedAfter);
    EXPECT_FALSE(ads_.driver().IsVisible(testing::BANNER));
    ASSERT_TRUE(ads_.StepUntilReal([&] { return ads_.driver().IsVisible(testing::BANNER); }));
    // Accepts 2.65 to 3.35 s; the check at 2.8 s has already ruled out an earlier banner.
    EXPECT_NEAR(engine::Time::unscaledTime() - shownAt, 3.0, 0.35);
    EXPECT_EQ(ads_.Text(testing::BANNER + "/Title").empty(), false);
}

TEST(AdMobManager, AWatchedRewardedAdvertCreditsOnceAndTheNextIsLoadingAtOnce) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup{});
    ASSERT_TRUE(ads_.player->started);
    ASSERT_TRUE(ads_.StepUntilReal([&] { return ads_.RewardedLoaded(); }));
    // Held from before the showing, because the manager replaces its rewarded advert afterwards
    // and the two are compared below.
    const auto watched = AdvertsPlayer::Manager()->rewardedAd();
    AdvertsPlayer::Manager()->ShowRewardedVideo("Test");
    ASSERT_TRUE(ads_.WatchToTheEndAndClose());
    ads_.driver().Step(3);
    // 30 at the start and 15 for the advert; a reward credited twice would give 60.
    EXPECT_EQ(testing::StoredDiamonds(), 45);
    EXPECT_EQ(ads_.completions, std::vector<bool>{true});
    EXPECT_EQ(ads_.clicks, std::vector<std::string>{"Test"});
    const auto next = AdvertsPlayer::Manager()->rewardedAd();
    EXPECT_NE(next, watched);
    // Both states are right, since the new load runs in real time and may already be done.
    EXPECT_TRUE(next->IsLoading() || next->IsLoaded());
    EXPECT_TRUE(ads_.player->log.Contains(
        engine::LogLevel::Info, "HandleRewardBasedVideoRewarded event received for 15 diamonds"));
}

TEST(AdMobManager, ARewardedInterstitialCreditsNineAndTheNextIsLoaded) {
    AdvertsPlayer ads_(AdvertsPlayer::Setup{});
    ASSERT_TRUE(ads_.player->started);
    // The manager's pointer stays null until a rewarded interstitial is there to show.
    ASSERT_TRUE(ads_.StepUntilReal(
        [] { return AdvertsPlayer::Manager()->rewardedInterstitialAd() != nullptr; }));
    // Counted after the first advert has arrived, so the one extra request below can only be the
    // load of the next.
    const int before = ads_.RequestsOf(ads::AdKind::RewardedInterstitial);
    AdvertsPlayer::Manager()->ShowRewardedInterstitialAd();
    ASSERT_TRUE(ads_.WatchToTheEndAndClose());
    ads_.driver().Step(3);
    // 30 at the start and 9 for this kind of advert.
    EXPECT_EQ(testing::StoredDiamonds(), 39);
    EXPECT_EQ(ads_.completions, std::vector<bool>{true});
    EXPECT_EQ(ads_.RequestsOf(ads::AdKind::RewardedInterstitial), before + 1);
    EXPECT_TRUE(ads_.player->log.Contains(
        engine::LogLevel::Info,
        "HandleRewardedInterstitialUserEarnedRewardCallback event received for 9 diamonds"));
}

// A failed load would leave the rewarded advert away for the whole run: asking for one while
// none is loaded starts a load again, so a later press can succeed.
TEST(AdMobManager, AskingForARewardedAdvertThatIsNotThereLoadsAgain) {
    // With this fill no load succeeds, so the program starts without a rewarded advert.
    AdvertsPlayer ads_(AdvertsPlayer::Setup::WithFill(ads::AdFill::Never()));
    ASSERT_TRUE(ads_.player->started);
    // The failed load must be over first; only then is the manager in the state where asking
    // starts a new one.
    ASSERT_TRUE(
        ads_.StepUntilReal([] { return !AdvertsPlayer::Manager()->rewardedAd()->IsLoading(); }));
    const int before = ads_.RequestsOf(ads::AdKind::Rewarded);
    // Switched before the manager is asked, so that the load started by the request can succeed.
    ads::AdvertisingSdk::SetFill(ads::AdFill::Always());
    AdvertsPlayer::Manager()->ShowRewardedVideo("Test");
    EXPECT_EQ(ads_.RequestsOf(ads::AdKind::Rewarded), before + 1);
    // The first request shows nothing and reports false at once, yet it has started the load the
    // second one uses.
    EXPECT_EQ(ads_.completions, std::vector<bool>{false});
    ASSERT_TRUE(ads_.StepUntilReal([&] { return ads_.RewardedLoaded(); }));
    AdvertsPlayer::Manager()->ShowRewardedVideo("Test");
    ASSERT_TRUE(ads_.WatchToTheEndAndClose());
    ads_.driver().Step(3);
    // Only the second request paid out: 30 and 15.
    EXPECT_EQ(testing::StoredDiamonds(), 45);
}

}  // namespace
}  // namespace Kestrova
