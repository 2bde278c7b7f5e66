// The about screen through the headless driver: the build's version, the advert component's
// version with the kind of build, the data version, the mail button's mailto: address with its
// subject and body percent-encoded, the logo source page, the ways back, and pictures in five
// languages at phone and tablet size under artefacts/about/.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/PercentEncoding.h"
#include "menus/StoreLinks.h"
#include "menus/about/AboutScene.h"
#include "menus/about/AboutSceneHooks.h"
#include "services/device/PlatformHelper.h"
#include "tests/screens_statistics/ScreensHarness.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/ScreenShotCase.h"

namespace Kestrova {
namespace {

using testing::Screens;
using testing::ScreensSetup;
using Nav = KSVSceneLoadingHelper;

// These paths are joined at start-up, which works because the globals of one file are initialised
// in the order they are written: CANVAS has to stay above CONTENT, and CONTENT above the labels
// and buttons built on it. Both prefixes end in a slash, so a test can append a child's path
// directly, as the back test does with "TopBar/Row/LeadingButton".
const std::string CANVAS = "AboutScene/AboutCanvas/";
const std::string CONTENT = CANVAS + "Scroll/Content/";
const std::string GAME_VERSION = CONTENT + "TechnicalPanel/GameVersion/Value";
const std::string AD_VERSION = CONTENT + "TechnicalPanel/AdVersion/Value";
const std::string DATA_VERSION = CONTENT + "TechnicalPanel/DataVersion/Value";
const std::string MAIL_BUTTON = CONTENT + "MailButton";
const std::string LOGO_SOURCE_BUTTON = CONTENT + "CreditsPanel/LogoSourceButton";

// The about scene heads the list because the tests tap and read it straight after construction,
// without a Show call. The statistics scene is there so that the back test has another screen to
// return to.
ScreensSetup AboutFirst(std::string language = "en", int width = 540, int height = 960) {
    ScreensSetup setup;
    setup.scenes = {std::string(Nav::ABOUT_SCENE), std::string(Nav::STATISTICS_SCENE)};
    setup.language = std::move(language);
    setup.width = width;
    setup.height = height;
    // InstallDeviceHelpers is what the mail button's test relies on for a PlatformHelper. The test
    // without helpers swaps this whole lambda for RegisterAboutScene alone.
    setup.registerScreens = [] {
        RegisterAboutScene();
        InstallDeviceHelpers();
    };
    return setup;
}

// The game version is compared with the build's own macro and follows it by itself, while the data
// version is a literal that has to be edited here when the expected data version changes.
TEST(AboutScreen, ShowsTheVersionTheBuildWasMadeAsAndTheDataVersion) {
    Screens screens(AboutFirst());
    ASSERT_NE(screens.driver, nullptr);
    EXPECT_EQ(screens.Text(GAME_VERSION), KESTROVA_PROJECT_VERSION);
    EXPECT_EQ(screens.Text(DATA_VERSION), "1.2");
}

// testMode carries three states, not two: an empty function stands for a missing manager, and a
// filled one answers true or false.
struct AdvertCase {
    const char* name;
    std::function<bool()> testMode;  // empty: no advertising manager
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AdvertCase. Failures then print the case's name instead of the raw bytes of the struct.
void PrintTo(const AdvertCase& c, std::ostream* os) {
    *os << c.name;
}

class AboutAdvertVersion : public ::testing::TestWithParam<AdvertCase> {
protected:
    // The hook is shared by the whole process, so a value left here would change the advert line
    // in later tests. TearDown also runs when an ASSERT has ended the test early.
    void TearDown() override { AboutSceneHooks::Current().isAdvertisingTestMode = nullptr; }
};

TEST_P(AboutAdvertVersion, NamesTheKindOfBuild) {
    // The hook is set before Screens is built, because the about scene comes up during that
    // construction and its version line must already find the answer.
    AboutSceneHooks::Current().isAdvertisingTestMode = GetParam().testMode;
    Screens screens(AboutFirst());
    ASSERT_NE(screens.driver, nullptr);
    EXPECT_EQ(screens.Text(AD_VERSION), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, AboutAdvertVersion,
    ::testing::Values(AdvertCase{"NoAdvertisingManager", {}, "6.0.2- undefined"},
                      AdvertCase{"TestMode", [] { return true; }, "6.0.2- D"},
                      AdvertCase{"Release", [] { return false; }, "6.0.2- R"}),
    [](const auto& info) { return std::string(info.param.name); });

// "a=b&c" -> {"a", "b&c"} for the fields of a mailto: query.
std::string QueryField(const std::string& address, const std::string& field) {
    // The search takes the first "field=" anywhere in the address. That is enough here because an
    // encoded value holds no bare '=' or '&'.
    const std::string key = field + "=";
    const std::size_t start = address.find(key);
    if (start == std::string::npos) {
        // The marker makes a missing field fail the comparison with a readable text. Its '<' would
        // also fail the character check in the mail test.
        return "<missing>";
    }
    const std::size_t end = address.find('&', start);
    // In "?subject=ab&body=c" the key starts at 1 and is 8 long, and the '&' is at 11, so 11 - 1 -
    // 8 = 2 characters are returned, "ab". The last field has no '&' after it and runs to the end
    // of the address.
    return address.substr(start + key.size(),
                          end == std::string::npos ? std::string::npos : end - start - key.size());
}

// German is used as the device language so that the "de" in the body can only come from the setup
// and not from the default "en".
TEST(AboutScreen, TheMailButtonOpensAMailToTheMakerWithItsSubjectAndBodyEncoded) {
    Screens screens(AboutFirst("de"));
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_NE(PlatformHelper::Instance(), nullptr) << "placed with the first scene";
    test_support::RecordingOpener opener;
    ASSERT_TRUE(screens.driver->Tap(MAIL_BUTTON));

    const std::vector<std::string> opened = opener.Opened();
    // This has to be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(opened.size(), 1u);
    const std::string& mail = opened.front();
    const std::string version(engine::Application::version());
    EXPECT_TRUE(mail.starts_with("mailto:" + std::string(SUPPORT_MAIL_ADDRESS) + "?subject="))
        << mail;
    EXPECT_EQ(QueryField(mail, "subject"), "Kestrova%20" + engine::PercentEncode(version));
    // Decoded, the body is two line breaks (CR LF), the signature mark "-- " on its own line, then
    // "Kestrova <version> (de, LinuxPlayer)". The platform name is part of the text, so the
    // expectation holds only where the engine reports LinuxPlayer.
    EXPECT_EQ(QueryField(mail, "body"), "%0D%0A%0D%0A--%20%0D%0AKestrova%20" +
                                            engine::PercentEncode(version) +
                                            "%20%28de%2C%20LinuxPlayer%29");
    // Nothing outside the unreserved set is left bare in the fields.
    for (const char* field : {"subject", "body"}) {
        for (char c : QueryField(mail, field)) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char above 127 can have. '%' is let through as the start of an escape.
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '%' || c == '-' ||
                        c == '.' || c == '_' || c == '~')
                << field << ": '" << c << "'";
        }
    }
    EXPECT_TRUE(screens.log.Contains(engine::LogLevel::Info, "GoCleanMailbox"));
}

TEST(AboutScreen, WithoutDeviceHelpersTheMailButtonOpensNothing) {
    ScreensSetup setup = AboutFirst();
    // This replaces the lambda from AboutFirst, so the screen is registered but no device helper
    // is installed.
    setup.registerScreens = RegisterAboutScene;
    Screens screens(setup);
    ASSERT_NE(screens.driver, nullptr);
    // Confirms the precondition: a helper surviving from an earlier test would make the empty
    // result below meaningless.
    ASSERT_EQ(PlatformHelper::Instance(), nullptr);
    test_support::RecordingOpener opener;
    ASSERT_TRUE(screens.driver->Tap(MAIL_BUTTON));
    EXPECT_TRUE(opener.OpenedUpToNow().empty());
    // The press is logged even without a helper, which proves the tap reached the button and the
    // empty list is not just a missed tap.
    EXPECT_TRUE(screens.log.Contains(engine::LogLevel::Info, "GoCleanMailbox"));
}

TEST(AboutScreen, TheLogoButtonOpensTheLogoSourcePage) {
    Screens screens(AboutFirst());
    ASSERT_NE(screens.driver, nullptr);
    ASSERT_TRUE(screens.driver->IsVisible(LOGO_SOURCE_BUTTON));
    test_support::RecordingOpener opener;
    ASSERT_TRUE(screens.driver->Tap(LOGO_SOURCE_BUTTON));
    // Comparing the whole list also checks that a single tap opens one page and not two.
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{std::string(LOGO_SOURCE_PAGE_URL)});
}

TEST(AboutScreen, TheBackButtonAndTheBackKeyReturnToThePreviousScreen) {
    Screens screens(AboutFirst());
    ASSERT_NE(screens.driver, nullptr);
    // Statistics is visited first so that the about screen has a previous screen. Each way back
    // needs its own visit, hence the second Show before the back key.
    ASSERT_TRUE(screens.Show(Nav::STATISTICS_SCENE));
    ASSERT_TRUE(screens.Show(Nav::ABOUT_SCENE));
    ASSERT_TRUE(screens.driver->Tap(CANVAS + "TopBar/Row/LeadingButton"));
    EXPECT_TRUE(screens.StepUntilShown(Nav::STATISTICS_SCENE));
    ASSERT_TRUE(screens.Show(Nav::ABOUT_SCENE));
    screens.driver->PressBack();
    EXPECT_TRUE(screens.StepUntilShown(Nav::STATISTICS_SCENE));
}

using Shot = test_support::ShotCase;

class AboutShots : public ::testing::TestWithParam<Shot> {};

TEST_P(AboutShots, EveryLabelIsWholeAndApartAndThePictureIsKept) {
    const Shot& shot = GetParam();
    Screens screens(AboutFirst(shot.language, shot.width, shot.height));
    ASSERT_NE(screens.driver, nullptr);
    // Lets the screen run on for a moment, so that labels are measured and the picture is taken
    // after the first frames.
    screens.driver->RunFor(0.3);
    EXPECT_EQ(screens.Text(GAME_VERSION), KESTROVA_PROJECT_VERSION);
    testing::ExpectLabelsFitApart(*screens.driver->Find("AboutScene"));
    testing::ExpectPictureKept(*screens.driver, "artefacts/about", shot);
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutShots,
                         ::testing::ValuesIn(test_support::FIVE_LANGUAGES_WITH_TALL_PHONE),
                         [](const auto& info) { return test_support::ShotName(info.param); });

}  // namespace
}  // namespace Kestrova
