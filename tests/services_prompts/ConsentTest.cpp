// Consent to personalised adverts as the player meets it: the dialog over the main menu from
// the first start until it is answered, the privacy screen's counter and save, the value every
// advert request carries, and the store keys each step leaves.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "PromptsPlayer.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Selectable.h"
#include "menus/StoreLinks.h"
#include "services/consent/ATTrackingController.h"
#include "services/consent/PrivatePolicyManager.h"
#include "tests/support/RecordingOpener.h"

namespace Kestrova {
namespace {

using engine::PlayerPrefs;
using testing::CONSENT_DIALOG;
using testing::CONSENT_NO;
using testing::CONSENT_YES;
using testing::EarlierRuns;
using testing::MenuPlayer;
using testing::PRIVACY;
using testing::PRIVACY_COUNTER;
using testing::PromptsSetup;
using Nav = KSVSceneLoadingHelper;

// Goes through the static accessor and not through an instance, so it can also be called when no
// manager exists, as the last test does.
std::string RequestValue() {
    return std::string(PrivatePolicyManager::NonPersonalisedAdsRequestValue());
}

class Consent : public ::testing::Test {
protected:
    // Runs even when a test stops at a failed ASSERT, so the hooks are cleared on that path too.
    void TearDown() override { testing::ClearHooks(); }

    // The settings screen's privacy button, from the menu.
    static bool OpenPrivacyScreen(MenuPlayer& player) {
        Nav::ToSettingsMenu();
        // The chain stops at the first step that fails, so the privacy button is tapped only once
        // the settings screen is shown, and a false result means that the privacy screen was not
        // reached.
        return player.StepUntilShown(Nav::SETTINGS_SCENE) &&
               player.driver->Tap("SettingsScene/SettingsCanvas/PrivacyButton") &&
               player.StepUntilShown(Nav::PRIVACY_POLICY_SCENE);
    }
};

TEST_F(Consent, TheFirstStartAsksAndRequestsStayNonPersonalisedUntilTheAnswer) {
    std::vector<std::string> banners;
    MenuPlayer player(PromptsSetup());
    ASSERT_TRUE(player.started);
    // Counts the menu's banner requests from here on. The lambda keeps a reference to banners,
    // which is declared before the player and is therefore destroyed after it.
    MainMenuHooks::Current().showBannerWithDelay = [&banners](float) { banners.push_back("b"); };
    player.driver->Step(3);
    EXPECT_TRUE(player.driver->IsVisible(CONSENT_DIALOG));
    EXPECT_EQ(player.Text(CONSENT_DIALOG + "/Card/Title"), "Attention!");
    EXPECT_NE(player.Text(CONSENT_DIALOG + "/Card/Text").find("Could you give us your permission"),
              std::string::npos);
    // The first-start defaults, and no answer yet.
    EXPECT_EQ(PlayerPrefs::GetInt("privatePolicyDefaultMode", -1), 1);
    // The fallback of -1 is neither 0 nor 1, so a key that was never written fails the check and
    // cannot pass for a stored choice.
    EXPECT_EQ(PlayerPrefs::GetInt("nonPersonalisedAdsEnabled", -1), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("privatePolicyAdDialogWasDisplayed"));
    EXPECT_EQ(RequestValue(), "1");
    // This platform has no tracking prompt.
    ASSERT_NE(ATTrackingController::Instance(), nullptr);
    EXPECT_FALSE(ATTrackingController::Instance()->ShowConsentDialogIfNeeded());
    EXPECT_FALSE(PlayerPrefs::HasKey("IDFAFirstConsentPopUpShown"));

    // Leaving without an answer: the dialog again at the next menu start.
    ASSERT_TRUE(testing::ReloadMenus(player));
    player.driver->Step(3);
    EXPECT_TRUE(player.driver->IsVisible(CONSENT_DIALOG));
    EXPECT_EQ(RequestValue(), "1");

    ASSERT_TRUE(player.driver->Tap(CONSENT_YES));
    EXPECT_FALSE(player.driver->IsVisible(CONSENT_DIALOG));
    // The key holds the refusal, not the permission: Yes stores 0 and No stores 1. The request
    // value has the same sense, so "0" is the one that allows personalised adverts.
    EXPECT_EQ(PlayerPrefs::GetInt("nonPersonalisedAdsEnabled", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("privatePolicyAdDialogWasDisplayed", -1), 1);
    EXPECT_EQ(RequestValue(), "0");
    EXPECT_EQ(banners.size(), 1u);  // the menu's banner waited for the answer

    ASSERT_TRUE(testing::ReloadMenus(player));
    player.driver->Step(3);
    EXPECT_FALSE(player.driver->IsVisible(CONSENT_DIALOG));
    EXPECT_FALSE(PlayerPrefs::HasKey("IDFAFirstConsentPopUpShown"));
}

TEST_F(Consent, EachAnswerIsStoredTellsTheSubscribersAndHoldsAtTheNextStart) {
    struct Case {
        const char* name;
        // A reference is enough here, since both button paths are constants at namespace level and
        // outlive the table.
        const std::string& button;
        int stored;
        const char* request;
        bool allowed;
    };
    const Case cases[] = {
        {"yes", CONSENT_YES, 0, "0", true},
        {"no", CONSENT_NO, 1, "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the block because the first player must be gone before the next one is
        // built; the answer is carried over in this variable and written into the next player's
        // store by its setup.
        int stored = -1;
        {
            MenuPlayer player(PromptsSetup());
            ASSERT_TRUE(player.started);
            player.driver->Step(3);
            std::vector<bool> told;
            PrivatePolicyManager::instance()->OnUserConsentAdsCallback.push_back(
                [&told](bool allowed) { told.push_back(allowed); });
            ASSERT_TRUE(player.driver->Tap(c.button));
            // Comparing with a list of one element checks two things at once: the value passed on,
            // and that the subscriber was called exactly once.
            EXPECT_EQ(told, std::vector<bool>{c.allowed});
            stored = PlayerPrefs::GetInt("nonPersonalisedAdsEnabled", -1);
            EXPECT_EQ(stored, c.stored);
            EXPECT_EQ(RequestValue(), c.request);
        }
        // TearDown runs once for the whole test and not once for each player, so the loop clears
        // the hooks itself, here and again at the end of each case.
        testing::ClearHooks();
        // The next run reads the answer back and does not ask.
        MenuPlayer next(PromptsSetup(
            {1, true, [stored] { PlayerPrefs::SetInt("nonPersonalisedAdsEnabled", stored); }}));
        ASSERT_TRUE(next.started);
        next.driver->Step(3);
        EXPECT_FALSE(next.driver->IsVisible(CONSENT_DIALOG));
        // PrepareStore writes 1 first and calls the further function last. For yes the carried 0
        // therefore replaces that 1, and the request must be "0". That the dialog stays away rests
        // on the other key, which the setup's true value sets.
        EXPECT_EQ(RequestValue(), c.request);
        testing::ClearHooks();
    }
}

TEST_F(Consent, WithTheKeysTheDialogStartsOnNoSoEnterAloneNeverConsents) {
    MenuPlayer player(PromptsSetup());
    ASSERT_TRUE(player.started);
    player.driver->Step(3);
    ASSERT_TRUE(player.driver->IsVisible(CONSENT_DIALOG));
    player.driver->PressKey(engine::KeyCode::Tab);  // shows where the focus is
    const engine::Selectable* focused = engine::FocusRing::focused();
    ASSERT_NE(focused, nullptr);
    // Compares addresses, so the focus has to be on the very object at the No button's path and
    // not merely on some button of the dialog.
    EXPECT_EQ(&focused->gameObject(), player.driver->Find(CONSENT_NO));
    player.driver->PressKey(engine::KeyCode::Return);
    EXPECT_FALSE(player.driver->IsVisible(CONSENT_DIALOG));
    // The first start already stores 1, so this value alone would not show that Enter pressed
    // anything; the dialog closing, checked just before, shows that.
    EXPECT_EQ(PlayerPrefs::GetInt("nonPersonalisedAdsEnabled", -1), 1);
    EXPECT_EQ(RequestValue(), "1");
}

TEST_F(Consent, AChoiceMadeOnlyOnThePrivacyScreenStopsTheDialog) {
    MenuPlayer player(PromptsSetup());
    ASSERT_TRUE(player.started);
    player.driver->Step(3);
    ASSERT_TRUE(player.driver->IsVisible(CONSENT_DIALOG));
    // The helper reaches the settings by a scene call and not by a tap on the menu, so the open
    // dialog can stay unanswered on the way.
    ASSERT_TRUE(OpenPrivacyScreen(player));
    // Not answered yet: personalised adverts are off.
    EXPECT_EQ(player.Text(PRIVACY_COUNTER + "Value"), "Off");
    EXPECT_NE(player.Text(PRIVACY + "DescriptionPanel/Scroll/Content/Text")
                  .find("This app displays adverts"),
              std::string::npos);
    ASSERT_TRUE(player.driver->Tap(PRIVACY_COUNTER + "PlusButton"));
    EXPECT_EQ(player.Text(PRIVACY_COUNTER + "Value"), "On");
    EXPECT_EQ(PlayerPrefs::GetInt("nonPersonalisedAdsEnabled", -1), 1);  // not before the save
    ASSERT_TRUE(player.driver->Tap(PRIVACY + "SaveButton"));
    EXPECT_TRUE(player.StepUntilShown(Nav::SETTINGS_SCENE));
    EXPECT_EQ(PlayerPrefs::GetInt("nonPersonalisedAdsEnabled", -1), 0);
    // Saving sets the same key as an answer in the dialog does. The reload below relies on it: the
    // player never tapped Yes or No, yet must not be asked again.
    EXPECT_EQ(PlayerPrefs::GetInt("privatePolicyAdDialogWasDisplayed", -1), 1);
    EXPECT_EQ(RequestValue(), "0");

    ASSERT_TRUE(testing::ReloadMenus(player));
    player.driver->Step(3);
    EXPECT_FALSE(player.driver->IsVisible(CONSENT_DIALOG));

    // Opened again it shows the choice; switched off and saved, adverts are non-personalised.
    ASSERT_TRUE(OpenPrivacyScreen(player));
    EXPECT_EQ(player.Text(PRIVACY_COUNTER + "Value"), "On");
    ASSERT_TRUE(player.driver->Tap(PRIVACY_COUNTER + "MinusButton"));
    // Back leaves the choice unsaved, and the screen shows the stored one when it comes again.
    player.driver->PressBack();
    EXPECT_TRUE(player.StepUntilShown(Nav::SETTINGS_SCENE));
    // The minus tap changed only the counter on the screen, so the stored 0 from the earlier save
    // is still there.
    EXPECT_EQ(PlayerPrefs::GetInt("nonPersonalisedAdsEnabled", -1), 0);
    ASSERT_TRUE(player.driver->Tap("SettingsScene/SettingsCanvas/PrivacyButton"));
    ASSERT_TRUE(player.StepUntilShown(Nav::PRIVACY_POLICY_SCENE));
    EXPECT_EQ(player.Text(PRIVACY_COUNTER + "Value"), "On");
    ASSERT_TRUE(player.driver->Tap(PRIVACY_COUNTER + "MinusButton"));
    ASSERT_TRUE(player.driver->Tap(PRIVACY + "SaveButton"));
    EXPECT_EQ(PlayerPrefs::GetInt("nonPersonalisedAdsEnabled", -1), 1);
    EXPECT_EQ(RequestValue(), "1");
}

TEST_F(Consent, ThePrivacyScreensLinksOpenTheirPages) {
    test_support::RecordingOpener opener;
    MenuPlayer player(PromptsSetup({1, true}));
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(OpenPrivacyScreen(player));
    const struct {
        const char* button;
        std::string_view url;
    } links[] = {{"MakerPolicyButton", MAKER_PRIVACY_POLICY_URL},
                 {"AdNetworkPolicyButton", AD_NETWORK_PRIVACY_POLICY_URL},
                 {"AdNetworkPartnersButton", AD_NETWORK_OVERVIEW_URL},
                 {"AdNetworkOptOutButton", AD_NETWORK_OPT_OUT_URL}};
    // Each opener is a process of its own and those started together record in any order, so
    // each page is awaited before the next link is tapped.
    std::vector<std::string> expected;
    for (const auto& link : links) {
        ASSERT_TRUE(player.driver->Tap(PRIVACY + "Links/" + link.button)) << link.button;
        expected.emplace_back(link.url);
        // The whole list is compared after each tap, not just its last entry. After the second
        // link it must hold exactly two addresses in the order of the taps, so a page opened twice
        // or a page of another button fails at the link that caused it.
        ASSERT_EQ(opener.Opened(expected.size()), expected) << link.button;
    }
}

TEST_F(Consent, ADamagedStoredChoiceKeepsAdvertsNonPersonalised) {
    MenuPlayer player(
        PromptsSetup({1, true, [] { PlayerPrefs::SetInt("nonPersonalisedAdsEnabled", 7); }}));
    ASSERT_TRUE(player.started);
    // An answer stores either 0 or 1. A 7 is neither and must not be read as permission, so the
    // request falls back to "1" and the log names the value found.
    EXPECT_EQ(RequestValue(), "1");
    EXPECT_TRUE(
        player.log.Contains(engine::LogLevel::Warning, "nonPersonalisedAdsEnabled holds 7"));
    // The setup set this key, and the unusable choice beside it does not take the mark away.
    EXPECT_EQ(PlayerPrefs::GetInt("privatePolicyAdDialogWasDisplayed", -1), 1);
}

TEST_F(Consent, WithoutAManagerRequestsAreNonPersonalised) {
    // This test builds no MenuPlayer, so no manager may be present. One left over from an earlier
    // test would answer the request itself, and the check below would then say nothing about the
    // fallback.
    ASSERT_EQ(PrivatePolicyManager::instance(), nullptr);
    EXPECT_EQ(RequestValue(), "1");
}

}  // namespace
}  // namespace Kestrova
