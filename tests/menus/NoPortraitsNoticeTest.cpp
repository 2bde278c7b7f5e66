// The main menu tells the player once, in the player's language, when no portraits are
// installed, naming the folder they go into.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuPlayer.h"
#include "menus/NoPortraitsNotice.h"

namespace Kestrova {
namespace {

// Follows the notice about missing portraits through a whole menu run: a folder is reported, a
// MenuPlayer starts, and the dialog must appear, cover the play button and close on its own
// button. Loading the menu again in the same run must not bring it back. A second test starts
// without a report and expects no dialog and a free play button.
constexpr std::string_view DIALOG = "MainMenuScene/MainMenuCanvas/NoPortraitsDialog";
constexpr std::string_view BODY = "MainMenuScene/MainMenuCanvas/NoPortraitsDialog/Card/Body";
constexpr std::string_view OK = "MainMenuScene/MainMenuCanvas/NoPortraitsDialog/Card/ConfirmButton";

class NoPortraitsNoticeTest : public ::testing::Test {
protected:
    // The report is made before any player exists and so is not tied to one; without this reset it
    // could reach the next test.
    void TearDown() override { NoPortraitsNotice::Reset(); }
};

TEST_F(NoPortraitsNoticeTest, AReportedMissingPackIsShownOnceWithItsFolder) {
    const struct {
        const char* language;
        const char* start;
    } cases[] = {{"en", "No portraits are installed"}, {"ja", "肖像画がインストールされていない"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The Japanese pass starts without a reset, so this new report must bring the dialog back
        // although the English pass has already shown and closed it.
        NoPortraitsNotice::Report("/opt/kestrova/Game/Tessarin/310x310");
        testing::MenuPlayer::Setup setup;
        setup.language = c.language;
        testing::MenuPlayer player(setup);
        ASSERT_TRUE(player.started);
        ASSERT_TRUE(player.StepUntil([&] { return player.driver->IsVisible(DIALOG); }, 2.0));
        EXPECT_THAT(player.Text(BODY), ::testing::StartsWith(c.start));
        EXPECT_THAT(player.Text(BODY), ::testing::HasSubstr("/opt/kestrova/Game/Tessarin/310x310"));
        // TryTap returns the reason a tap was refused, and an empty string when it went through.
        EXPECT_THAT(player.driver->TryTap(testing::PLAY_BUTTON),
                    ::testing::HasSubstr("covered at its centre"));

        ASSERT_TRUE(player.driver->Tap(OK));
        player.driver->RunFor(0.5);
        EXPECT_FALSE(player.driver->IsVisible(DIALOG));
        ASSERT_TRUE(player.driver->LoadScene(KSVSceneLoadingHelper::MAIN_MENU_SCENE));
        player.driver->RunFor(0.5);
        EXPECT_EQ(player.driver->Find(DIALOG), nullptr) << "once per run";
    }
}

TEST_F(NoPortraitsNoticeTest, NothingShowsWithoutAReport) {
    testing::MenuPlayer player;
    ASSERT_TRUE(player.started);
    player.driver->RunFor(0.5);
    EXPECT_EQ(player.driver->Find(DIALOG), nullptr);
    EXPECT_TRUE(player.driver->TryTap(testing::PLAY_BUTTON).empty());
}

}  // namespace
}  // namespace Kestrova
