// The advertising SDK stand-in: fill settings, answers that come from the SDK thread but reach
// the game only on the main thread, the request record, and the full-screen advert's countdown
// (a rewarded advert rewards only once it has run out, and closes only then).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/Input.h"
#include "engine/sdk/ads/AdvertisingSdk.h"
#include "engine/sdk/ads/BannerView.h"
#include "engine/sdk/ads/InterstitialAd.h"
#include "engine/sdk/ads/RewardedAd.h"
#include "engine/sdk/ads/RewardedInterstitialAd.h"
#include "engine/testing/HeadlessDriver.h"

namespace engine::ads {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::string_view UNIT = "game/rewarded";
constexpr std::string_view CLOSE = "AdvertisingSdkFullScreenAd/CloseButton";

// Dispatches (and steps the driver, when there is one) until done or two real seconds pass.
bool DispatchUntil(const std::function<bool()>& done, testing::HeadlessDriver* driver = nullptr) {
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    const auto limit = Clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (Clock::now() > limit) {
            return false;
        }
        if (driver != nullptr) {
            // No separate dispatch is made on this branch, so a waiting test relies on the
            // driver's step to deliver the SDK's answers.
            driver->Step();
        } else {
            AdvertisingSdk::DispatchPending();
            // A short sleep leaves the SDK thread time to work instead of spinning on the
            // condition.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

// The SDK is driven through static calls, so its state would carry over from one test to the next.
// It is shut down on both sides of each test, and the short load delay is set after the first
// shutdown.
class AdvertisingSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdvertisingSdk::Shutdown();
        AdvertisingSdk::SetLoadDelaySeconds(0.01);
    }
    void TearDown() override { AdvertisingSdk::Shutdown(); }
};

TEST(AdFill, ParsesTheThreeFormsAndRefusesTheRest) {
    struct Case {
        std::string_view text;
        std::optional<double> share;
    };
    for (const Case& c :
         {Case{"always", 1.0}, Case{"never", 0.0}, Case{"0.25", 0.25}, Case{"30%", 0.3},
          Case{"100%", 1.0}, Case{"", std::nullopt}, Case{"1.5", std::nullopt},
          Case{"-0.1", std::nullopt}, Case{"half", std::nullopt}, Case{"30 %", std::nullopt}}) {
        const std::optional<AdFill> fill = AdFill::Parse(c.text);
        // Comparing presence first also means the expected share exists wherever it is read below.
        ASSERT_EQ(fill.has_value(), c.share.has_value()) << c.text;
        if (fill) {
            EXPECT_DOUBLE_EQ(fill->share(), *c.share) << c.text;
        }
    }
    EXPECT_EQ(AdFill::Share(0.3).ToString(), "30%");
}

TEST_F(AdvertisingSdkTest, AnswersComeFromTheSdkThreadButReachTheGameOnlyWhenDispatched) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> answeredOn;
    auto ad = std::make_shared<RewardedAd>(std::string(UNIT));
    ad->OnAdLoaded = [&] { answeredOn.push_back(std::this_thread::get_id()); };
    ad->LoadAd(AdRequest::Builder().AddExtra("npa", "1").Build());
    EXPECT_TRUE(ad->IsLoading());
    // The wait is ten times the 10 ms load delay, so the answer has had ample time to arrive. The
    // list staying empty shows that it is being held back until a dispatch.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(answeredOn.empty()) << "an answer ran without the main thread dispatching it";
    EXPECT_FALSE(ad->IsLoaded());
    ASSERT_TRUE(DispatchUntil([&] { return ad->IsLoaded(); }));
    // Comparing with a list of one checks two things: the callback ran once, and it ran on the
    // thread that dispatched.
    EXPECT_EQ(answeredOn, std::vector<std::thread::id>{main});
    EXPECT_FALSE(ad->IsLoading());
}

// Both adverts load under the same setting, and just the one with the test unit id is filled. The
// wait needs both answers, in whichever order they arrive.
TEST_F(AdvertisingSdkTest, NoFillFailsEveryLoadExceptTheTestUnits) {
    AdvertisingSdk::SetFill(AdFill::Never());
    std::vector<std::string> failures;
    auto own = std::make_shared<InterstitialAd>("game/interstitial");
    own->OnAdFailedToLoad = [&](const AdError& error) { failures.push_back(error.message); };
    own->LoadAd({});
    auto test = std::make_shared<InterstitialAd>(TEST_INTERSTITIAL_UNIT_ID);
    test->LoadAd({});
    ASSERT_TRUE(DispatchUntil([&] { return !failures.empty() && test->IsLoaded(); }));
    EXPECT_FALSE(own->IsLoaded());
    // The wait above ended with at least one failure recorded, so there is a first entry to read.
    EXPECT_FALSE(failures.front().empty());
}

TEST_F(AdvertisingSdkTest, AShareFillsAboutThatShareOfTheLoads) {
    AdvertisingSdk::SetFill(AdFill::Share(0.5));
    // Without a delay, two hundred loads finish well inside the two-second limit of the wait.
    AdvertisingSdk::SetLoadDelaySeconds(0.0);
    int filled = 0;
    int answered = 0;
    std::vector<std::shared_ptr<InterstitialAd>> ads;
    for (int i = 0; i < 200; ++i) {
        auto ad = std::make_shared<InterstitialAd>("game/interstitial");
        // The counters need no lock, because callbacks run on the dispatching thread, which is
        // this one.
        ad->OnAdLoaded = [&] { ++filled, ++answered; };
        ad->OnAdFailedToLoad = [&](const AdError&) { ++answered; };
        ad->LoadAd({});
        // The list keeps the adverts alive. An answer for a dropped advert is ignored, so without
        // it the count would not reach 200.
        ads.push_back(ad);
    }
    ASSERT_TRUE(DispatchUntil([&] { return answered == 200; }));
    // About 100 fills are expected. If loads are filled independently, the standard deviation is
    // about 7, so limits 40 away on either side leave chance failures very unlikely.
    EXPECT_GT(filled, 60);
    EXPECT_LT(filled, 140);
}

TEST_F(AdvertisingSdkTest, EveryRequestIsRecordedWithItsExtrasInOrder) {
    // This load passes empty callbacks, as the test looks at the request and not at its answer.
    RewardedInterstitialAd::Load(
        TEST_REWARDED_INTERSTITIAL_UNIT_ID,
        AdRequest::Builder().AddExtra("npa", "0").AddExtra("max_ad_content_rating", "T").Build(),
        {});
    auto banner = std::make_shared<BannerView>("game/banner", AdSize::Banner(), AdPosition::Bottom);
    banner->LoadAd(AdRequest::Builder().AddExtra("npa", "1").Build());
    // Nothing has been dispatched yet, so a request must be recorded when the load is asked for
    // and not when its answer comes.
    const auto recorded = AdvertisingSdk::RecordedRequests();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].kind, AdKind::RewardedInterstitial);
    EXPECT_EQ(recorded[0].unitId, TEST_REWARDED_INTERSTITIAL_UNIT_ID);
    const AdRequest::Extras expected{{"npa", "0"}, {"max_ad_content_rating", "T"}};
    EXPECT_EQ(recorded[0].request.extras(), expected);
    EXPECT_EQ(recorded[1].kind, AdKind::Banner);
    EXPECT_EQ(recorded[1].request.ExtraValue("npa"), "1");
}

TEST_F(AdvertisingSdkTest, AnAnswerForAnAdvertTheGameDroppedIsIgnored) {
    // The flag lives outside the inner block, because a callback that ran by mistake would write
    // to it after the advert is gone.
    bool called = false;
    {
        auto ad = std::make_shared<RewardedAd>(std::string(UNIT));
        ad->OnAdLoaded = [&called] { called = true; };
        ad->LoadAd({});
    }
    // Sixty milliseconds outlast the 10 ms load delay, so the dispatch that follows comes after
    // the answer is due. It must neither call the dropped advert nor crash.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    AdvertisingSdk::DispatchPending();
    EXPECT_FALSE(called);
}

TEST_F(AdvertisingSdkTest, ShowingAnAdvertThatIsNotLoadedFailsToShow) {
    auto ad = std::make_shared<RewardedAd>(std::string(UNIT));
    bool failed = false;
    ad->OnAdFailedToShow = [&failed] { failed = true; };
    ad->Show();
    // Dispatching before the check lets the failure be reported either straight away or through
    // the queue.
    AdvertisingSdk::DispatchPending();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(AdvertisingSdk::IsShowingFullScreen());
}

// The player's side: the countdown, the reward at its end, the close button only then.
TEST_F(AdvertisingSdkTest, ARewardedAdvertRewardsOnlyAfterItsCountdownAndThenCloses) {
    auto driver = testing::HeadlessDriver::Start();
    ASSERT_NE(driver, nullptr);
    // The timeline below depends on this value: after about one second the countdown is still
    // running, and after a further 1.2 seconds the two seconds are over.
    AdvertisingSdk::SetCountdownSeconds(2.f);
    // With a single house advert there is no choice to make, so the title checked below is known.
    AdvertisingSdk::SetHouseAdverts({{"Mill Board", "", "https://example.org/mill"}});
    std::vector<std::string> events;
    auto ad = std::make_shared<RewardedAd>(std::string(UNIT));
    ad->OnAdOpening = [&] { events.push_back("opening"); };
    ad->OnUserEarnedReward = [&](const AdReward& reward) {
        events.push_back("reward " + std::to_string(static_cast<int>(reward.amount)) + " " +
                         reward.type);
    };
    ad->OnAdClosed = [&] { events.push_back("closed"); };
    ad->LoadAd({});
    // The driver is passed in so that frames keep advancing while the load is awaited.
    ASSERT_TRUE(DispatchUntil([&] { return ad->IsLoaded(); }, driver.get()));
    ad->Show();
    driver->Step(2);
    EXPECT_TRUE(AdvertisingSdk::IsShowingFullScreen());
    EXPECT_FALSE(ad->IsLoaded()) << "a shown advert is used up";
    EXPECT_EQ(driver->GetText("AdvertisingSdkFullScreenAd/Card/Title"), "Mill Board");
    EXPECT_FALSE(driver->IsVisible(CLOSE));
    EXPECT_TRUE(Input::IsHeldForSystemView()) << "the screen behind does not hear Back";
    driver->RunFor(1.0);
    // Halfway through the countdown the opening has been reported, but neither the reward nor the
    // closing.
    EXPECT_EQ(events, std::vector<std::string>{"opening"});
    driver->RunFor(1.2);
    ASSERT_TRUE(driver->IsVisible(CLOSE));
    // The reward is given as soon as the countdown ends, without waiting for the player to close
    // the advert; the closed event is still absent here.
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "reward 15 diamonds"}));
    ASSERT_TRUE(driver->Tap(CLOSE));
    driver->Step(2);
    EXPECT_FALSE(AdvertisingSdk::IsShowingFullScreen());
    // Closing has to release the input hold as well, or the screen behind would stay deaf to Back.
    EXPECT_FALSE(Input::IsHeldForSystemView());
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "reward 15 diamonds", "closed"}));
}

TEST_F(AdvertisingSdkTest, TheBannerShowsOnceLoadedUnlessHiddenAndItsPressOpensAndCloses) {
    auto driver = testing::HeadlessDriver::Start();
    ASSERT_NE(driver, nullptr);
    AdvertisingSdk::SetHouseAdverts({{"Mill Board", "", ""}});
    std::vector<std::string> events;
    auto banner = std::make_shared<BannerView>("game/banner", AdSize::Banner(), AdPosition::Bottom);
    banner->OnAdOpening = [&] { events.push_back("opening"); };
    banner->OnAdClosed = [&] { events.push_back("closed"); };
    banner->LoadAd({});
    // Hiding comes before the load is answered, so the banner must remember it and stay hidden
    // once the load succeeds.
    banner->Hide();
    ASSERT_TRUE(DispatchUntil([&] { return banner->IsLoaded(); }, driver.get()));
    driver->Step();
    EXPECT_FALSE(banner->IsShowing());
    // The loaded banner is still there to show; no second load is made.
    banner->Show();
    driver->Step();
    EXPECT_TRUE(driver->IsVisible("AdvertisingSdkBanner/Strip/Banner"));
    ASSERT_TRUE(driver->Tap("AdvertisingSdkBanner/Strip/Banner"));
    driver->Step(2);
    // One press reports both events, opening first, with nothing more for the player to do.
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
    banner->Destroy();
    driver->Step();
    // Hiding keeps the banner for later, while destroying it removes its node from the scene by
    // the next step.
    EXPECT_EQ(driver->Find("AdvertisingSdkBanner"), nullptr);
}

}  // namespace
}  // namespace engine::ads
