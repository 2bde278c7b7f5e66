// Pictures of every advert form in the five languages of the screenshot tests (build folder's
// artefacts/adverts): the banner under the main menu, the interstitial, the rewarded advert
// counting down and once it has rewarded, and the "can't be shown" message.
#include <gtest/gtest.h>

#include <string>

#include "AdvertsPlayer.h"
#include "tests/support/ScreenShotCase.h"

namespace Kestrova {
namespace {

namespace ads = engine::ads;
using testing::AdvertsPlayer;

// Holds no state: each case carries a language and a screen size, and the test body builds its own
// player from them.
class AdvertShots : public ::testing::TestWithParam<test_support::ShotCase> {};

// The forms are taken in one run, each leaving the menu ready for the next. ASSERT guards the
// steps that later ones depend on, while a failed picture is only an EXPECT, so the remaining
// pictures are still taken.
TEST_P(AdvertShots, EveryAdvertForm) {
    const test_support::ShotCase& c = GetParam();
    const std::string name = test_support::ShotName(c);
    const std::string folder = "artefacts/adverts/";
    AdvertsPlayer ads_(AdvertsPlayer::Setup::Shot(c.language, c.width, c.height));
    ASSERT_TRUE(ads_.player->started);
    ASSERT_TRUE(ads_.StepUntilReal([&] { return ads_.driver().IsVisible(testing::BANNER); }));
    EXPECT_FALSE(ads_.Text(testing::BANNER + "/Title").empty());
    EXPECT_TRUE(ads_.driver().Capture(folder + "banner_" + name + ".png"));

    // Asked of the manager directly, so no game has to be played first. It must be closed again
    // before the menu's chip can be tapped.
    AdvertsPlayer::Manager()->ShowInterstitial();
    ads_.driver().Step(3);
    EXPECT_FALSE(ads_.Text(testing::AD_TITLE).empty());
    EXPECT_TRUE(ads_.driver().Capture(folder + "interstitial_" + name + ".png"));
    ASSERT_TRUE(ads_.WatchToTheEndAndClose());

    // Without a loaded advert the chip would bring up the "can't be shown" message instead.
    ASSERT_TRUE(ads_.StepUntilReal([&] { return ads_.RewardedLoaded(); }));
    ASSERT_TRUE(ads_.driver().Tap(testing::MENU_CHIP));
    ads_.driver().Step(3);
    EXPECT_TRUE(ads_.driver().Capture(folder + "rewarded_" + name + ".png"));
    // The extra 0.2 s carries the run past the end of the countdown, when the close button tapped
    // below is there.
    ads_.driver().RunFor(testing::AD_COUNTDOWN_SECONDS + 0.2);
    EXPECT_TRUE(ads_.driver().IsVisible("AdvertisingSdkFullScreenAd/RewardEarned"));
    EXPECT_TRUE(ads_.driver().Capture(folder + "rewarded_earned_" + name + ".png"));
    ASSERT_TRUE(ads_.driver().Tap(testing::AD_CLOSE));
    ads_.driver().Step(3);
    // 30 to start with plus 15 for the one rewarded advert; the interstitial adds nothing.
    EXPECT_EQ(ads_.Text(testing::MENU_DIAMONDS), "45");

    // The order matters: an advert already loaded would open on the tap, so a new one is requested
    // once nothing can fill it. The wait is for loading to end, as a loaded advert never comes.
    ads::AdvertisingSdk::SetFill(ads::AdFill::Never());
    AdvertsPlayer::Manager()->CreateRewardedVideo();
    ASSERT_TRUE(
        ads_.StepUntilReal([] { return !AdvertsPlayer::Manager()->rewardedAd()->IsLoading(); }));
    ASSERT_TRUE(ads_.driver().Tap(testing::MENU_CHIP));
    ads_.driver().RunFor(0.5);
    ASSERT_TRUE(ads_.driver().IsVisible(testing::MENU_NOT_READY));
    EXPECT_NE(ads_.Text(testing::MENU_NOT_READY_TEXT), "?");
    EXPECT_TRUE(ads_.driver().Capture(folder + "not_ready_" + name + ".png"));
}

// The test's name uses the same ShotName as its pictures, so a failing case leads to its files.
// GoogleTest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(FiveLanguages, AdvertShots,
                         ::testing::ValuesIn(test_support::FIVE_LANGUAGES_WITH_TALL_PHONE),
                         [](const auto& info) { return test_support::ShotName(info.param); });

}  // namespace
}  // namespace Kestrova
