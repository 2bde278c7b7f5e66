// The gallery through the headless driver, opened from the main menu as a player does: the
// count, the pages of identified and locked rows, the order of names, paging round both ends,
// the links behind a row and behind the copyright dialog, test mode, the way back, and which
// portraits stay decoded.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "GalleryPlayer.h"
#include "engine/ui/Pictures.h"
#include "progress/GalleryAchievementManager.h"
#include "screens/gallery/GalleryRowPanel.h"

namespace Kestrova {
namespace {

using testing::DIALOG;
using testing::ExtraName;
using testing::GALLERY;
using testing::GalleryPlayer;
using testing::GallerySetup;
using testing::ROWS;

// Drives the gallery screen from the main menu and checks what a player sees on it. Each test
// fills a GallerySetup, hands it to a GalleryPlayer, asserts that it started and only then opens
// the gallery, because labels and buttons are looked up by object path in the running scene. Rows
// are read into RowView values and compared with ones built by Identified and Locked, so a single
// equality covers a row or a whole page. TwentyFiveOf120 and ExpectedIdentified describe the same
// data from two sides, stored and shown, and have to be changed together.
const std::string PAGE = GALLERY + "PageControl/Page";
const std::string NEXT = GALLERY + "PageControl/NextButton";
const std::string PREVIOUS = GALLERY + "PageControl/PreviousButton";

// What one row shows.
struct RowView {
    // The label's text with its trailing dot, such as "26.".
    std::string number;
    std::string name;
    bool portrait = false;
    bool copyright = false;  // the copyright button
    bool locked = false;     // the lock and the question mark
    // Compares field by field, so a field added here joins every row and page comparison and has
    // to be filled by Row, Identified and Locked as well.
    bool operator==(const RowView&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RowView.
// A failed comparison then prints rows such as "26. ? locked".
void PrintTo(const RowView& r, std::ostream* os) {
    *os << r.number << " " << r.name << (r.portrait ? " portrait" : "")
        << (r.copyright ? " (c)" : "") << (r.locked ? " locked" : "");
}

// Rows count from 1 in the object paths. The braces fill RowView in the order of its fields; three
// of them are bools in a row, so reordering the fields would swap their meanings without a compile
// error.
RowView Row(const GalleryPlayer& player, int row) {
    const std::string path = ROWS + std::to_string(row);
    return {player.Text(path + "/Number"), player.Text(path + "/Title"), player.HasPortrait(row),
            player.Visible(path + "/CopyrightButton"),
            player.Visible(path + "/Lock/Icon") && player.Visible(path + "/Picture/QuestionMark")};
}

RowView Identified(int number, const std::string& name) {
    return {std::to_string(number) + ".", name, true, true, false};
}

RowView Locked(int number) {
    return {std::to_string(number) + ".", "?", false, false, true};
}

// The row shows a space where the stored name has another character right after the five letters
// of "Extra", at index 5. The name must therefore be longer than five characters.
std::string Shown(int id) {
    std::string name = ExtraName(id);
    name[5] = ' ';
    return name;
}

// 120 persons; identified: 58 to 82, of whom 60 and 75 share the name "Twin".
GallerySetup TwentyFiveOf120() {
    GallerySetup setup;
    // Both ends count: 82 - 58 + 1 = 25 persons.
    for (int id = 58; id <= 82; ++id) {
        setup.identified.push_back(id);
    }
    // Two persons with one name make the order by name ambiguous, so the rule for ties gets tested
    // too.
    setup.names = {{60, "Twin"}, {75, "Twin"}};
    return setup;
}

// The identified persons in name order: "Extra ..." by number, then the twins, higher id first.
std::vector<RowView> ExpectedIdentified() {
    std::vector<RowView> rows;
    for (int id = 58; id <= 82; ++id) {
        if (id != 60 && id != 75) {
            // The row number comes from the rows gathered so far, not from the id: 58 gives 1, 59
            // gives 2, 60 is left out and 61 gives 3. The loop ends with 23 rows, which leaves 24
            // and 25 for the twins.
            rows.push_back(Identified(static_cast<int>(rows.size()) + 1, Shown(id)));
        }
    }
    // The twins' rows differ only in their number, so they can't show which person comes first.
    // The test that uses them compares the ids in peopleList for that.
    rows.push_back(Identified(24, "Twin"));
    rows.push_back(Identified(25, "Twin"));
    return rows;
}

std::vector<RowView> Page(const GalleryPlayer& player) {
    std::vector<RowView> rows;
    for (int row = 1; row <= 10; ++row) {
        rows.push_back(Row(player, row));
    }
    return rows;
}

// The page buttons show before the persons are read; pressing them then turns no page.
TEST(GalleryScreen, PageButtonsPressedWhileReadingTurnNothing) {
    // Outside the callback the gallery has finished opening, so the taps have to be made inside
    // it. An ASSERT that fails in there leaves only the lambda, not the test.
    GalleryPlayer player(TwentyFiveOf120());
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.OpenGallery([&] {
        ASSERT_NE(GalleryPlayer::controller(), nullptr);
        // Proves that the taps below fall into the time before the pages are counted; without it
        // the test could pass having pressed nothing early.
        ASSERT_EQ(GalleryPlayer::controller()->quizPagesNumber, 0);  // still reading
        // Two taps back and one forward don't cancel out, so presses that were kept and applied
        // later would leave another page than the first.
        EXPECT_TRUE(player.driver->Tap(PREVIOUS));
        EXPECT_TRUE(player.driver->Tap(NEXT));
        EXPECT_TRUE(player.driver->Tap(PREVIOUS));
    }));
    EXPECT_EQ(player.Text(PAGE), "1/12");
    EXPECT_EQ(Row(player, 1), ExpectedIdentified().front());
}

TEST(GalleryScreen, TwentyFiveOf120ShowTheirPagesThenLockedOnes) {
    GalleryPlayer player(TwentyFiveOf120());
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.OpenGallery());
    EXPECT_EQ(player.Text(GALLERY + "Count/Label"), "25 from 120");
    EXPECT_EQ(player.Text(PAGE), "1/12");
    EXPECT_EQ(player.Text(GALLERY + "TopBar/Row/Title"), "Gallery");

    const std::vector<RowView> identified = ExpectedIdentified();
    for (int page = 0; page < 12; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        EXPECT_EQ(player.Text(PAGE), std::to_string(page + 1) + "/12");
        // Page reads whether each row has its portrait, so the portraits must have arrived before
        // the comparison.
        ASSERT_TRUE(player.PortraitsSettled());
        std::vector<RowView> expected;
        for (int i = page * 10; i < page * 10 + 10; ++i) {
            // The index i counts from 0 and row numbers from 1: i = 24 is the last identified
            // person, i = 25 gives Locked(26). The third page, i from 20 to 29, is therefore half
            // identified and half locked.
            expected.push_back(i < 25 ? identified[static_cast<std::size_t>(i)] : Locked(i + 1));
        }
        EXPECT_EQ(Page(player), expected);
        // Also pressed on the twelfth page, which is what brings the label back to "1/12" after
        // the loop.
        ASSERT_TRUE(player.driver->Tap(NEXT));
    }
    EXPECT_EQ(player.Text(PAGE), "1/12");  // round past the last page

    // The twins: the higher id first.
    auto* gallery = GalleryPlayer::controller();
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->peopleList.size(), 25u);
    // Indices 23 and 24 are the rows numbered 24 and 25.
    EXPECT_EQ(gallery->peopleList[23]->id, 75);
    EXPECT_EQ(gallery->peopleList[24]->id, 60);
}

TEST(GalleryScreen, PagingLeftFromTheFirstPageShowsTheLast) {
    GalleryPlayer player(TwentyFiveOf120());
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.OpenGallery());
    ASSERT_TRUE(player.driver->Tap(PREVIOUS));
    EXPECT_EQ(player.Text(PAGE), "12/12");
    EXPECT_EQ(Row(player, 10), Locked(120));
    ASSERT_TRUE(player.driver->Tap(NEXT));
    EXPECT_EQ(player.Text(PAGE), "1/12");
    EXPECT_EQ(Row(player, 1), Identified(1, Shown(58)));
}

TEST(GalleryScreen, ALastPageShortOfTenShowsOnlyItsPersons) {
    GallerySetup setup;
    // 63 persons need seven pages, the last one holding numbers 61 to 63 in rows 1 to 3. Rows 4 to
    // 10 have nobody to show and must be hidden, not locked.
    setup.persons = 63;
    setup.identified = {1};
    GalleryPlayer player(setup);
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.OpenGallery());
    EXPECT_EQ(player.Text(GALLERY + "Count/Label"), "1 from 63");
    ASSERT_TRUE(player.driver->Tap(PREVIOUS));
    EXPECT_EQ(player.Text(PAGE), "7/7");
    EXPECT_EQ(Row(player, 3), Locked(63));
    for (int row = 4; row <= 10; ++row) {
        EXPECT_FALSE(player.Visible(ROWS + std::to_string(row))) << row;
    }
}

TEST(GalleryScreen, ARowOpensThePersonsPageAndALockedRowNothing) {
    GallerySetup setup;
    setup.identified = {1};
    GalleryPlayer player(setup);
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.OpenGallery());
    ASSERT_EQ(Row(player, 1).name, "Nicolaus Copernicus");
    // The locked row is tapped first, on the row and on its picture. Had either tap opened a link,
    // the list compared at the end would hold more than the one address.
    ASSERT_TRUE(player.driver->Tap(ROWS + "2"));  // locked
    ASSERT_TRUE(player.driver->Tap(ROWS + "2/Picture"));
    ASSERT_TRUE(player.driver->Tap(ROWS + "1"));
    ASSERT_TRUE(player.WaitForOpened(1));
    EXPECT_EQ(player.Opened(),
              std::vector<std::string>{"https://en.wikipedia.org/wiki/Nicolaus_Copernicus"});
}

TEST(GalleryScreen, TheCopyrightDialogCreditsThePortraitAndOpensItsLinks) {
    GallerySetup setup;
    // Identified persons come before locked ones, so person 2 stands in row 1 and row 2 is locked.
    setup.identified = {2};
    GalleryPlayer player(setup);
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.OpenGallery());
    EXPECT_FALSE(player.Visible(ROWS + "2/CopyrightButton"));  // a locked row has none
    ASSERT_TRUE(player.driver->Tap(ROWS + "1/CopyrightButton"));
    ASSERT_TRUE(player.Visible(DIALOG + "YesButton"));
    EXPECT_EQ(player.Text(DIALOG + "Title"), "Copyrights");
    EXPECT_EQ(player.Text(DIALOG + "Text"), "Author:");
    EXPECT_EQ(player.Text(DIALOG + "Content/Author"), "Author_02 Studio");
    EXPECT_EQ(player.Text(DIALOG + "Content/License"), "CC BY-SA 4.0");
    EXPECT_EQ(player.Text(DIALOG + "Content/SourceButton"), "Source Link");
    EXPECT_EQ(player.Text(DIALOG + "Content/LicenseButton"), "License Link");
    EXPECT_EQ(player.Text(DIALOG + "YesButton"), "OK");
    EXPECT_FALSE(player.Opened().size() > 0);  // the row under the button was not tapped

    ASSERT_TRUE(player.driver->Tap(DIALOG + "Content/SourceButton"));
    // Waiting for each link before tapping the next button fixes the order in which the two
    // addresses are compared.
    ASSERT_TRUE(player.WaitForOpened(1));
    ASSERT_TRUE(player.driver->Tap(DIALOG + "Content/LicenseButton"));
    ASSERT_TRUE(player.WaitForOpened(2));
    EXPECT_EQ(player.Opened(),
              (std::vector<std::string>{"https://example.org/portraits/2",
                                        "https://creativecommons.org/licenses/by-sa/4.0/"}));
    EXPECT_TRUE(player.Visible(DIALOG + "YesButton"));  // links leave it up

    ASSERT_TRUE(player.driver->Tap(DIALOG + "YesButton"));
    // Gives the dialog time to go away before it is looked for.
    player.driver->RunFor(0.3);
    EXPECT_FALSE(player.Visible(DIALOG + "YesButton"));
}

TEST(GalleryScreen, TheCopyrightDialogNamesTheBasisOfALicence) {
    GallerySetup setup;
    setup.identified = {3};
    GalleryPlayer player(setup);
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.OpenGallery());
    ASSERT_TRUE(player.driver->Tap(ROWS + "1/CopyrightButton"));
    ASSERT_TRUE(player.Visible(DIALOG + "YesButton"));
    EXPECT_EQ(player.Text(DIALOG + "Content/License"),
              "Public Domain (painting dated 1776 in the caption)");
}

TEST(GalleryScreen, OnlyTheShownPageAndTheNextKeepTheirPortraitsDecoded) {
    GallerySetup setup;
    // Forty identified persons fill exactly four pages, so each page has ten portraits that could
    // be decoded.
    for (int id = 1; id <= 40; ++id) {
        setup.identified.push_back(id);
    }
    GalleryPlayer player(setup);
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.OpenGallery());
    auto* gallery = GalleryPlayer::controller();
    ASSERT_NE(gallery, nullptr);
    // Counts the decoded portraits of each of the first four pages, IsLoaded adding 1 or 0. The
    // gallery pointer is used again after the screen has been left, so the controller has to stay
    // alive while the main menu is shown.
    const auto decodedPages = [gallery] {
        std::vector<int> pages;
        for (int page = 0; page < 4; ++page) {
            int decoded = 0;
            for (int i = page * 10; i < page * 10 + 10; ++i) {
                decoded += engine::Pictures::IsLoaded(
                    gallery->listPersonSprites[static_cast<std::size_t>(i)].path);
            }
            pages.push_back(decoded);
        }
        return pages;
    };
    // The next page decodes on the picture workers in real time, which a busy machine spreads
    // over many frames: steps until the pages read as expected (or 20 s pass), then half a
    // second more in which nothing else may get or lose its portraits.
    const auto settledPages = [&](const std::vector<int>& expected) {
        const auto start = std::chrono::steady_clock::now();
        while (decodedPages() != expected &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
            player.driver->Step();
        }
        player.driver->RunFor(0.5);
        // After a timeout this still returns the real counts, so the caller's comparison shows
        // which page differs.
        return decodedPages();
    };
    // The expected counts are given twice: the first ends the waiting, the second is compared
    // after the extra half second.
    EXPECT_EQ(settledPages({10, 10, 0, 0}), (std::vector<int>{10, 10, 0, 0}));
    ASSERT_TRUE(player.driver->Tap(NEXT));
    ASSERT_TRUE(player.PortraitsSettled());
    // With page 2 shown, page 3 is the next one and page 1 has to let its ten portraits go.
    EXPECT_EQ(settledPages({0, 10, 10, 0}), (std::vector<int>{0, 10, 10, 0}));

    // Left: nothing of it stays decoded; back again, the page shown gets its portraits back.
    player.driver->PressBack();
    ASSERT_TRUE(
        test_support::StepUntilShown(*player.driver, KSVSceneLoadingHelper::MAIN_MENU_SCENE, 150));
    EXPECT_EQ(decodedPages(), (std::vector<int>{0, 0, 0, 0}));
    ASSERT_TRUE(player.OpenGallery());
    // The gallery was left on page 2, yet it opens on the first page again.
    EXPECT_EQ(player.Text(PAGE), "1/12");
    EXPECT_EQ(settledPages({10, 10, 0, 0}), (std::vector<int>{10, 10, 0, 0}));
}

TEST(GalleryScreen, TestModeShowsEveryoneInDatabaseOrderAndClearsTheMarks) {
    GallerySetup setup;
    setup.persons = testing::FIXTURE_PERSONS;
    setup.identified = {3, 5};
    GalleryPlayer player(setup);
    ASSERT_TRUE(player.started);
    engine::GameObject* host = player.driver->Find(GALLERY + "GallerySceneController");
    ASSERT_NE(host, nullptr);
    // Set while the main menu is still shown, since the mode has to be on before the gallery opens
    // and reads its persons.
    host->GetComponent<KSVGallerySceneController>()->testMode = true;
    ASSERT_TRUE(player.OpenGallery());
    EXPECT_EQ(player.Text(GALLERY + "Count/Label"), "57 from 57");
    // Persons 1 and 2 carry no mark, yet they fill the first rows as identified ones; persons 3
    // and 5 get no precedence.
    EXPECT_EQ(Row(player, 1), Identified(1, "Nicolaus Copernicus"));
    EXPECT_EQ(Row(player, 2), Identified(2, "Person 02 en"));
    // The default of -1 tells a mark stored as 0 from a key that is missing, so deleting the key
    // would fail here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("3_achievement", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("5_achievement", -1), 0);
}

TEST(GalleryScreen, BackClosesTheCopyrightDialogFirstThenLeaves) {
    GallerySetup setup;
    setup.identified = {2};
    GalleryPlayer player(setup);
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.OpenGallery());
    ASSERT_TRUE(player.driver->Tap(ROWS + "1/CopyrightButton"));
    ASSERT_TRUE(player.Visible(DIALOG + "YesButton"));
    player.driver->PressBack();
    player.driver->RunFor(0.3);
    EXPECT_FALSE(player.Visible(DIALOG + "YesButton"));
    // The first Back may only close the dialog; the scene changes with the second.
    EXPECT_EQ(test_support::ActiveSceneName(), KSVSceneLoadingHelper::GALLERY_SCENE);
    player.driver->PressBack();
    ASSERT_TRUE(
        test_support::StepUntilShown(*player.driver, KSVSceneLoadingHelper::MAIN_MENU_SCENE, 150));
    ASSERT_TRUE(player.OpenGallery());
    // A dialog closed by Back must not come up again when the screen is reopened.
    EXPECT_FALSE(player.Visible(DIALOG + "YesButton"));
}

TEST(GalleryScreen, BackLeavesForTheMenuAndAReopeningReadsThePersonsAgain) {
    GallerySetup setup;
    setup.identified = {1};
    GalleryPlayer player(setup);
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.OpenGallery());
    EXPECT_EQ(player.Text(GALLERY + "Count/Label"), "1 from 120");
    player.driver->PressBack();
    ASSERT_TRUE(
        test_support::StepUntilShown(*player.driver, KSVSceneLoadingHelper::MAIN_MENU_SCENE, 150));
    // Identified meanwhile (a game in between): the next opening counts it.
    engine::PlayerPrefs::SetInt("2_achievement", 1);
    ASSERT_TRUE(player.OpenGallery());
    EXPECT_EQ(player.Text(GALLERY + "Count/Label"), "2 from 120");
    // The button in the top bar has to lead to the same place as the Back key above.
    ASSERT_TRUE(player.driver->Tap(GALLERY + "TopBar/Row/LeadingButton"));
    EXPECT_TRUE(
        test_support::StepUntilShown(*player.driver, KSVSceneLoadingHelper::MAIN_MENU_SCENE, 150));
}

}  // namespace
}  // namespace Kestrova
