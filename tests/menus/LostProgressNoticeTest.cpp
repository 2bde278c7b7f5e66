// The main menu tells the player once when the saved progress could not be read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "MenuPlayer.h"
#include "engine/platform/PreferenceStore.h"
#include "menus/LostProgressNotice.h"
#include "tests/support/TempFolder.h"

namespace Kestrova {
namespace {

constexpr std::string_view DIALOG = "MainMenuScene/MainMenuCanvas/LostProgressDialog";
constexpr std::string_view BODY = "MainMenuScene/MainMenuCanvas/LostProgressDialog/Card/Body";
constexpr std::string_view OK =
    "MainMenuScene/MainMenuCanvas/LostProgressDialog/Card/ConfirmButton";

class LostProgressNoticeTest : public ::testing::Test {
protected:
    // Whether the notice was shown is remembered outside any object of this test, so it is cleared
    // first; otherwise an earlier test could have used up the one showing.
    void SetUp() override { LostProgressNotice::ResetShown(); }
    void TearDown() override {
        // The store given to Use belongs to the test body and is already destroyed at this point,
        // so PlayerPrefs must not keep its address.
        engine::PlayerPrefs::Use(nullptr);
        LostProgressNotice::ResetShown();
    }
    // A store whose file and previous copy are both damaged (or, when not, one that loads).
    std::unique_ptr<engine::PreferenceStore> Store(bool damaged) {
        // Both copies are written damaged, so neither can stand in for the other. With false
        // nothing is written and the store opens on an empty folder.
        if (damaged) {
            folder.Write("prefs.kvs", "KESTPREF torn");
            folder.Write("prefs.kvs.previous", "also torn");
        }
        // Holds the log while the store is constructed in the return statement; it is released
        // when the function ends.
        const engine::ScopedLogCapture quiet;
        return std::make_unique<engine::PreferenceStore>(folder.path() / "prefs.kvs");
    }

    test_support::TempFolder folder;
};

TEST_F(LostProgressNoticeTest, ShownOnceWhenNoCopyOfTheStoreCouldBeRead) {
    // Declared before the player so that it is destroyed after it: the running game reads its
    // preferences from this store.
    const auto store = Store(true);
    ASSERT_TRUE(store->progressLost());
    testing::MenuPlayer::Setup setup;
    setup.prepareStore = [&store] { engine::PlayerPrefs::Use(store.get()); };
    testing::MenuPlayer player(setup);
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.StepUntil([&] { return player.driver->IsVisible(DIALOG); }, 2.0));
    EXPECT_EQ(player.Text(BODY),
              "Your saved progress could not be read, so the game starts afresh.");
    // TryTap returns the reason a tap failed, and an empty string when it went through, as the
    // next test expects.
    EXPECT_THAT(player.driver->TryTap(testing::PLAY_BUTTON),
                ::testing::HasSubstr("covered at its centre by \"" + std::string(DIALOG)))
        << "the notice lies over the menu";

    ASSERT_TRUE(player.driver->Tap(OK));
    player.driver->RunFor(0.5);
    EXPECT_FALSE(player.driver->IsVisible(DIALOG));
    // The menu is loaded a second time without ResetShown, so the notice has to stay away although
    // the store is still the damaged one.
    ASSERT_TRUE(player.driver->LoadScene(KSVSceneLoadingHelper::MAIN_MENU_SCENE));
    player.driver->RunFor(0.5);
    EXPECT_EQ(player.driver->Find(DIALOG), nullptr) << "once per run";
}

TEST_F(LostProgressNoticeTest, NotShownForAFreshOrAnIntactStore) {
    const auto store = Store(false);
    testing::MenuPlayer::Setup setup;
    setup.prepareStore = [&store] { engine::PlayerPrefs::Use(store.get()); };
    testing::MenuPlayer player(setup);
    ASSERT_TRUE(player.started);
    player.driver->RunFor(0.5);
    // Find rather than IsVisible: the dialog must not exist at all, not merely be hidden.
    EXPECT_EQ(player.driver->Find(DIALOG), nullptr);
    EXPECT_TRUE(player.driver->TryTap(testing::PLAY_BUTTON).empty());
}

}  // namespace
}  // namespace Kestrova
