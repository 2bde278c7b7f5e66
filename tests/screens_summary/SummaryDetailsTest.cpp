// The answer details after games played through the scene flow: every answer with its mark and
// points five to a page, the questions never reached, the page control wrapping at both ends,
// the encyclopaedia page behind a row, and the ways out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "SummaryTestSupport.h"
#include "database/ResourceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/summary/AnswerRowPanel.h"

namespace Kestrova {
namespace {

using ResultState = KSVGameState::ResultState;
using testing::DETAILS;
using testing::FinishedGame;
using testing::FreeGame;
using testing::Play;
using testing::SUMMARY;
using testing::SummaryGame;

// The row number is appended to this, from 1 to 5. Rows are places on the page, not questions: row
// 1 of page 2 is question 6.
const std::string ROWS = DETAILS + "Answers/Row";
const std::string PAGE = DETAILS + "PageControl/Page";
const std::string NEXT = DETAILS + "PageControl/NextButton";
const std::string PREVIOUS = DETAILS + "PageControl/PreviousButton";

// What one row shows.
struct RowView {
    // The question's number with a dot, as in "6.", counted over the whole game and not per page.
    std::string counter;
    std::string name;
    std::string verdict;  // "Correct", "Incorrect" or "Undiscovered": the shown one's text
    std::string points;
    bool portrait = false;
    bool questionMark = false;
    // Compares all the members, so one EXPECT_EQ checks a whole row, and a member added later is
    // compared as well.
    bool operator==(const RowView&) const = default;
};

void PrintTo(const RowView& r, std::ostream* os) {
    *os << r.counter << " " << r.name << " " << r.verdict << " " << r.points
        << (r.portrait ? " portrait" : "") << (r.questionMark ? " ?" : "");
}

// Reads row 1 to 5 of the page now shown into a RowView, which the tests compare with one made by
// Answered or Undiscovered.
RowView ReadRow(SummaryGame& game, int row) {
    const std::string path = ROWS + std::to_string(row);
    RowView view;
    view.counter = game.Text(path + "/Number");
    view.name = game.Text(path + "/Title");
    // The verdicts are separate labels and the text of the visible one is taken; "Subtitle" is the
    // one for questions never reached. With none visible the verdict stays empty, which matches no
    // expected row.
    for (const char* verdict : {"Correct", "Incorrect", "Subtitle"}) {
        if (game.Visible(path + "/" + verdict)) {
            view.verdict = game.Text(path + "/" + verdict);
        }
    }
    view.points = game.Text(path + "/Points");
    const engine::GameObject* picture = game.driver->Find(path + "/Picture/Image");
    const auto* image = picture != nullptr ? picture->GetComponent<engine::Image>() : nullptr;
    // A portrait counts only if the object is visible, its image is enabled and a sprite is set.
    // An image object that is there but has nothing to draw reads as no portrait.
    view.portrait = game.Visible(path + "/Picture/Image") && image != nullptr && image->enabled() &&
                    !image->sprite().IsEmpty();
    view.questionMark = game.Visible(path + "/Picture/QuestionMark");
    return view;
}

// The row expected for an answer whose portrait is loaded. The name is that of the correct person
// even after a wrong answer, while the verdict comes from the person the player chose. The verdict
// words are English, so the game must run in English.
RowView Answered(int number, const KSVQuizSolution& solution) {
    const bool right = solution.userAnswerPerson->isCorrectAnswer;
    return {std::to_string(number) + ".",
            solution.correctPerson->name,
            right ? "Correct" : "Incorrect",
            std::to_string(solution.points),
            true,
            false};
}

// The row expected for a question never reached: it keeps its number, but gives away neither name
// nor portrait.
RowView Undiscovered(int number) {
    return {std::to_string(number) + ".", "?", "Undiscovered", "0", false, true};
}

// A ten-question free game lost after three answers: right (4 diamonds), wrong (1), wrong (0).
bool PlayLostGameToDetails(SummaryGame& game) {
    FreeGame free;
    // Ten questions at five a page give the two pages the tests below rely on.
    free.questions = PrefsValues::QuestionsNumber::TEN;
    free.diamonds = 3;
    // The chain stops at the first step that fails, so no tap is sent to a screen that was not
    // reached. Callers assert the result.
    return game.StartFree(free) && game.PlayToSummary({Play::Right, Play::Wrong, Play::Wrong}) &&
           game.driver->Tap(SUMMARY + "BottomBar/DetailsButton") &&
           game.StepUntilShown(KSVSummaryDetailsSceneController::SceneName);
}

TEST(SummaryDetails, ListEveryAnswerAndTheQuestionsNeverReachedPageByPage) {
    SummaryGame game;
    ASSERT_NE(game.driver, nullptr);
    ASSERT_TRUE(PlayLostGameToDetails(game));
    KSVSummaryDetailsSceneController* details = KSVSummaryDetailsSceneController::FindInstance();
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(details->gameState);
    const KSVGameState& state = *details->gameState;
    // Shows that the game ended after the third answer, which leaves questions 4 to 10 unreached.
    ASSERT_EQ(state.userQuizAnswerList.size(), 3u);

    EXPECT_EQ(game.Text(PAGE), "1/2");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ReadRow(game, i + 1), Answered(i + 1, *state.userQuizAnswerList[i]));
    }
    // Answered takes its verdict from the same state the screen shows, so a fixed word is checked
    // once as well: the first answer was played right.
    EXPECT_EQ(ReadRow(game, 1).verdict, "Correct");
    EXPECT_EQ(ReadRow(game, 4), Undiscovered(4));
    EXPECT_EQ(ReadRow(game, 5), Undiscovered(5));

    ASSERT_TRUE(game.driver->Tap(NEXT));
    EXPECT_EQ(game.Text(PAGE), "2/2");
    // Page 2 starts after five questions, so row 1 is question 6 and row 5 is question 10.
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(ReadRow(game, row), Undiscovered(row + 5));
    }
    ASSERT_TRUE(game.driver->Tap(NEXT));
    EXPECT_EQ(game.Text(PAGE), "1/2") << "right from the last page wraps to the first";
    EXPECT_EQ(ReadRow(game, 1), Answered(1, *state.userQuizAnswerList[0]));
    ASSERT_TRUE(game.driver->Tap(PREVIOUS));
    EXPECT_EQ(game.Text(PAGE), "2/2") << "left from the first page wraps to the last";

    // The details are left on page 2 on purpose. Only then does "1/2" after reopening prove that
    // the page was reset.
    game.driver->PressBack();
    ASSERT_TRUE(game.StepUntilShown(KSVSummarySceneController::SceneName));
    ASSERT_TRUE(game.driver->Tap(SUMMARY + "BottomBar/DetailsButton"));
    ASSERT_TRUE(game.StepUntilShown(KSVSummaryDetailsSceneController::SceneName));
    EXPECT_EQ(game.Text(PAGE), "1/2") << "the details open on page 1";
    ASSERT_TRUE(game.driver->Tap(DETAILS + "TopBar/Row/LeadingButton"));
    EXPECT_TRUE(game.StepUntilShown(KSVSummarySceneController::SceneName));
}

// A portrait that could not be loaded: the answer keeps its verdict and points, and the row shows
// the question mark and "?" for the name, as for a question never reached.
TEST(SummaryDetails, AnAnsweredRowWithoutItsPortraitShowsTheQuestionMark) {
    SummaryGame game;
    ASSERT_NE(game.driver, nullptr);
    ASSERT_TRUE(PlayLostGameToDetails(game));
    KSVSummaryDetailsSceneController* details = KSVSummaryDetailsSceneController::FindInstance();
    ASSERT_NE(details, nullptr);
    // Taken before the details are given another game below, because its first answer lends that
    // game a loaded portrait.
    const auto played = details->gameState;
    ASSERT_TRUE(played && played->userQuizAnswerList[0]->correctSprite);

    // Right with its portrait, right without one, wrong without one.
    auto game3 = FinishedGame(3, 2, ResultState::STATE_LOSER);
    for (std::size_t i = 0; i < 3; ++i) {
        const KSVQuizSolution& finished = *game3->userQuizAnswerList[i];
        // Builds a new solution with just the wanted fields. Its correctSprite stays unset unless
        // it is filled in below, which stands for a portrait that failed to load.
        auto solution = std::make_shared<KSVQuizSolution>();
        solution->correctPerson = finished.correctPerson;
        solution->userAnswerPerson = finished.userAnswerPerson;
        // Gives 10, 11 and 12, so each row has points of its own and a mixed-up order would show.
        solution->points = 10 + static_cast<int>(i);
        if (i == 0) {
            solution->correctSprite = played->userQuizAnswerList[0]->correctSprite;
        }
        game3->userQuizAnswerList[i] = std::move(solution);
    }
    // Hands the prepared game straight to the screen, then steps once before the rows are read.
    details->ShowDetailsSummary(game3);
    game.driver->Step();

    EXPECT_EQ(ReadRow(game, 1), Answered(1, *game3->userQuizAnswerList[0]));
    EXPECT_EQ(ReadRow(game, 2), (RowView{"2.", "?", "Correct", "11", false, true}));
    EXPECT_EQ(ReadRow(game, 3), (RowView{"3.", "?", "Incorrect", "12", false, true}));
}

// Paging over a finished game of each length: the page label after each press.
struct PagingCase {
    const char* name;
    int questions;
    // Read in pairs, so the length must be even: the press at an even index, its label right after
    // it.
    std::vector<std::string> pressesAndLabels;  // "<" or ">" then the label shown
    int rowsOnLastPage;
};

void PrintTo(const PagingCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case starts on page 1. With 20 questions, "<" wraps to 4/4, ">" wraps back to 1/4 and the
// next ">" goes on to 2/4. With a single page both presses stay on 1/1, and an empty list still
// counts as one page.
const PagingCase PAGING_CASES[] = {
    {"OnePage", 5, {"<", "1/1", ">", "1/1"}, 5},
    {"FourPages", 20, {"<", "4/4", ">", "1/4", ">", "2/4"}, 5},
    // A quiz list shorter than the rules asked for: its last page lists only what is there.
    {"ShortList", 7, {">", "2/2", ">", "1/2"}, 2},
    {"EmptyList", 0, {">", "1/1"}, 0},
};

class SummaryDetailsPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(SummaryDetailsPaging, WrapsAroundAtBothEnds) {
    const PagingCase& c = GetParam();
    SummaryGame game;
    ASSERT_NE(game.driver, nullptr);
    ASSERT_TRUE(game.StartFree());
    // A whole game is played to reach the details the way a player does; its list is then replaced
    // by one of the wanted length.
    ASSERT_TRUE(game.PlayToSummary(std::vector<Play>(game.state()->QuizLength(), Play::Right)));
    ASSERT_TRUE(game.driver->Tap(SUMMARY + "BottomBar/DetailsButton"));
    ASSERT_TRUE(game.StepUntilShown(KSVSummaryDetailsSceneController::SceneName));
    KSVSummaryDetailsSceneController* details = KSVSummaryDetailsSceneController::FindInstance();
    ASSERT_NE(details, nullptr);
    details->ShowDetailsSummary(
        FinishedGame(c.questions, c.questions / 2, ResultState::STATE_LOSER));
    game.driver->Step();
    // Rounds up to whole pages, with one page at least: 7 questions give 11 / 5 = 2, 20 give 24 /
    // 5 = 4, and 0 gives 4 / 5 = 0, raised to 1.
    const int pages = std::max(1, (c.questions + 4) / 5);
    EXPECT_EQ(game.Text(PAGE), "1/" + std::to_string(pages));
    for (std::size_t i = 0; i + 1 < c.pressesAndLabels.size(); i += 2) {
        ASSERT_TRUE(game.driver->Tap(c.pressesAndLabels[i] == "<" ? PREVIOUS : NEXT));
        EXPECT_EQ(game.Text(PAGE), c.pressesAndLabels[i + 1]) << "press " << i / 2 + 1;
    }
    // The last page: rows for the questions there are, none past the end.
    while (game.Text(PAGE) != std::to_string(pages) + "/" + std::to_string(pages)) {
        // The presses may have ended on any page. Next visits the pages in turn, so it comes to
        // the last one: from 2/4 it takes two taps.
        ASSERT_TRUE(game.driver->Tap(NEXT));
    }
    // Seven questions leave two on page 2, so rows 1 and 2 are visible and rows 3 to 5 are hidden.
    // With no questions all five are hidden.
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(game.Visible(ROWS + std::to_string(row)), row <= c.rowsOnLastPage) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, SummaryDetailsPaging, ::testing::ValuesIn(PAGING_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SummaryDetails, ARowOpensItsPersonsPageAndAQuestionNeverReachedNothing) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("summary_url_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path opener = dir / "opener.sh";
    const std::filesystem::path opened = dir / "opened.txt";
    {
        // The inner block closes the stream, so the script is fully written before it is run.
        std::ofstream script(opener);
        // Appends its first argument as one line. Appending instead of overwriting makes a second
        // opened page show up as a second line.
        script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    }
    // A newly written file is not executable, and the opener has to be run as a program.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    SummaryGame game;
    ASSERT_NE(game.driver, nullptr);
    ASSERT_TRUE(PlayLostGameToDetails(game));
    engine::Application::SetUrlOpener(opener.string());
    const KSVPerson& first = *KSVSummaryDetailsSceneController::FindInstance()
                                  ->gameState->userQuizAnswerList[0]
                                  ->correctPerson;
    // Without a website the first row would have no page to open and the test would prove nothing.
    ASSERT_FALSE(first.website.empty());

    // Row 4 was never reached. It is tapped before row 1, so anything it opened would be in the
    // list as well.
    ASSERT_TRUE(game.driver->Tap(ROWS + "4"));
    ASSERT_TRUE(game.driver->Tap(ROWS + "1"));
    // Waits up to 200 times 10 ms, two seconds in all, for the script to create its file.
    for (int i = 0; i < 200 && !std::filesystem::exists(opened); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The shell creates the file before printf writes to it, so its existence does not mean the
    // line is there. The pause also leaves time for an unwanted second line.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(opened);
    std::vector<std::string> urls;
    for (std::string line; std::getline(in, line);) {
        urls.push_back(line);
    }
    // Exactly one line is expected, the address of row 1, which also shows that row 4 opened
    // nothing.
    EXPECT_EQ(urls, std::vector<std::string>{ResourceManager::ValidateWebsite(first.website)});
    std::filesystem::remove_all(dir);
}

struct DetailsWayOut {
    const char* name;
    // Path below DETAILS, joined to it when the button is tapped.
    const char* button;
    std::string_view scene;
};

void PrintTo(const DetailsWayOut& w, std::ostream* os) {
    *os << w.name;
}

const DetailsWayOut DETAILS_WAYS_OUT[] = {
    {"MainMenu", "BottomBar/MainMenuButton", KSVSceneLoadingHelper::MAIN_MENU_SCENE},
    {"NewGame", "BottomBar/NewGameButton", KSVSceneLoadingHelper::GAME_SCENE},
};

class SummaryDetailsWaysOut : public ::testing::TestWithParam<DetailsWayOut> {};

TEST_P(SummaryDetailsWaysOut, LeadWhereNavigationSays) {
    const DetailsWayOut& w = GetParam();
    SummaryGame game;
    ASSERT_NE(game.driver, nullptr);
    ASSERT_TRUE(PlayLostGameToDetails(game));
    ASSERT_TRUE(game.driver->Tap(DETAILS + w.button));
    ASSERT_TRUE(game.StepUntilShown(w.scene));
    // Only the new game way has more to check. The lost game held three answers, so an empty list
    // shows that its state was not carried over, and the type shows that the new game is a free
    // one again.
    if (w.scene == KSVSceneLoadingHelper::GAME_SCENE) {
        ASSERT_TRUE(game.WaitForQuestion());
        EXPECT_TRUE(game.state()->userQuizAnswerList.empty()) << "a fresh game";
        EXPECT_EQ(game.state()->rulesSet.gameType, GameType::NORMAL_FREE_GAME);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, SummaryDetailsWaysOut, ::testing::ValuesIn(DETAILS_WAYS_OUT),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kestrova
