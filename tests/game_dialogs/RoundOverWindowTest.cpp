// The round-over dialog: its texts for a right, a wrong and a missing answer, its buttons while
// the game goes on and after the last question, the end-of-game step, and the encyclopaedia
// button.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DialogRig.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Sprite.h"
#include "game/dialogs/KSVGameOverDialogWindow.h"
#include "game/dialogs/KSVSureGameDialogWindow.h"

namespace Kestrova::Dialogs {
namespace {

using Testing::Press;
// The fixture advances the runtime by one such step, a sixtieth of a second.
constexpr float FRAME = 1.f / 60.f;

// Builds the person a solution refers to, with no value for the third constructor argument. The
// flag goes to the constructor and is then assigned again, so `isCorrectAnswer` holds it whatever
// the constructor does with its last argument.
KSVPersonPtr MakePerson(std::int32_t id, std::string name, std::string website, bool correct) {
    auto person = std::make_shared<KSVPerson>(id, std::move(name), nullptr, std::move(website),
                                              "female", correct);
    person->isCorrectAnswer = correct;
    return person;
}

// Builds one game screen holding the round-over window, the confirmation window and a separate
// panel for each, with a fake scene that records the calls it receives. Tests hand `state` and a
// `Solution` to the window, then read the texts and visibility from `panel` and the requests from
// `scene.calls`.
class RoundOverWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = &engine::GameObject::Create("GameScene");
        auto& panels = screen->CreateChild("Panels");
        panel = &panels.AddComponent<KSVRoundOverDialogManager>();
        Testing::WireRoundOver(panels, *panel);
        surePanel = &panels.AddComponent<KSVGameDialogManager>();
        Testing::WireFrame(panels, *surePanel, "SureDialog");
        sure = &screen->CreateChild("SureWindow").AddComponent<KSVSureGameDialogWindow>();
        sure->sureDialogGameManager = surePanel;
        window = &screen->CreateChild("GameOverWindow").AddComponent<KSVGameOverDialogWindow>();
        window->roundOverDialogManager = panel;
        window->gameSceneController = &scene;
        window->sureDialog = sure;
        state = std::make_shared<KSVGameState>();
        state->quizList.emplace();
        // Ten empty entries are enough because the dialog tests use the list only for its length:
        // index 0 reads as "Round: 1/10" and index 9 is the last question.
        for (int i = 0; i < 10; ++i) {
            state->quizList->emplace_back();
        }
        // The scene gets a raw pointer, so the fixture's shared pointer has to keep the state
        // alive while the scene uses it. The step comes last, when the windows already have their
        // panels, scene and state.
        scene.gameState = state.get();
        runtime.Step(FRAME);
    }
    // These three settings are static and outlive the fixture. The hooks set by tests capture
    // local variables by reference, and the opener names a script that its test deletes, so
    // leaving them in place would let a later test call into things that are gone.
    void TearDown() override {
        KSVGameOverDialogWindow::SetSummaryHook({});
        KSVGameOverDialogWindow::SetInterstitialHook({});
        engine::Application::SetUrlOpener("");
    }

    // The solution RoundOver makes; `picked` null for a question left unanswered.
    KSVQuizSolutionPtr Solution(bool pickedCorrect, bool answered, int points, int diamonds) {
        auto solution = std::make_shared<KSVQuizSolution>();
        // The website has no scheme and contains a non-ASCII letter on purpose: the encyclopaedia
        // test expects both to be dealt with before the address is opened.
        solution->correctPerson =
            MakePerson(7, "Maria Skłodowska", "pl.wikipedia.org/wiki/Maria_Skłodowska", true);
        // `answered` is tested first, so `pickedCorrect` has no effect on an unanswered question,
        // which gets a default-made person rather than a null pointer. A right answer shares the
        // very object in `correctPerson`; a wrong one is another person with id 8.
        solution->userAnswerPerson = !answered       ? std::make_shared<const KSVPerson>()
                                     : pickedCorrect ? solution->correctPerson
                                                     : MakePerson(8, "Ada Lovelace", "", false);
        solution->correctSprite =
            std::make_shared<const engine::Sprite>(engine::Sprite::RoundedRect(4.f));
        solution->points = points;
        solution->diamonds = diamonds;
        return solution;
    }

    bool Shown(engine::Component* c) const { return c->gameObject().activeSelf(); }

    // Declared first, so it exists before SetUp creates any game object and is destroyed after the
    // scene and the state.
    engine::Runtime runtime;
    Testing::FakeGameScene scene;
    std::shared_ptr<KSVGameState> state;
    // This pointer and the four below only refer to what SetUp creates under the screen; the
    // fixture never deletes them.
    engine::GameObject* screen = nullptr;
    KSVRoundOverDialogManager* panel = nullptr;
    KSVGameDialogManager* surePanel = nullptr;
    KSVSureGameDialogWindow* sure = nullptr;
    KSVGameOverDialogWindow* window = nullptr;
};

// One row of the result test: what the player did, what it earned, and the exact lines the panel
// must show for it.
struct ResultCase {
    const char* name;
    bool answered;
    bool correct;
    int points;
    int diamonds;
    const char* pointsLine;
    const char* diamondsLine;
};

// GoogleTest finds this overload by argument type and uses it to print the parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundOverResultTest : public RoundOverWindowTest,
                            public ::testing::WithParamInterface<ResultCase> {};

// With index 0 of ten questions and no quit, the window has to take its ordinary form: yes leads
// on, the next button is hidden and the info button is offered. Pressing yes must then close the
// dialog as well as ask for the next question.
TEST_P(RoundOverResultTest, ShowsTheAnswerWhileTheGameGoesOn) {
    const ResultCase& c = GetParam();
    state->currentQuestionIndex = 0;
    const KSVQuizSolutionPtr solution = Solution(c.correct, c.answered, c.points, c.diamonds);
    window->ShowRoundOverDialog(solution, state);

    ASSERT_TRUE(window->IsDialogOnTheScreen());
    EXPECT_EQ(panel->lastDialogType(), GameDialogType::GAME_OVER_DIALOG);
    EXPECT_EQ(panel->titleText->text(), "Summary!");
    EXPECT_EQ(panel->subTitleText->text(), "Round: 1/10");
    EXPECT_EQ(panel->descText->text(), "Person is: Maria Skłodowska");
    // The two labels exclude each other, so an unanswered question has to show the incorrect one,
    // just as a wrong answer does.
    EXPECT_EQ(Shown(panel->correctText), c.correct);
    EXPECT_EQ(Shown(panel->incorrectText), !c.correct);
    EXPECT_EQ((c.correct ? panel->correctText : panel->incorrectText)->text(),
              c.correct ? "CORRECT" : "INCORRECT");
    EXPECT_EQ(panel->pointsText->text(), c.pointsLine);
    EXPECT_EQ(panel->diamondText->text(), c.diamondsLine);
    EXPECT_EQ(panel->personImg->sprite(), *solution->correctSprite);
    EXPECT_TRUE(Shown(panel->yesButton));
    EXPECT_FALSE(Shown(panel->noGameButton));
    EXPECT_FALSE(Shown(panel->nextGameButton));
    EXPECT_TRUE(Shown(panel->infoGameButton));

    Press(panel->yesButton);
    // Comparing the whole list also rules out a second request or a call of another kind.
    EXPECT_EQ(scene.calls, std::vector<std::string>{"ShowNextQuestion"});
    EXPECT_FALSE(window->IsDialogOnTheScreen());
}

// The lines carry an explicit sign: 21 becomes "+21 points" and 0 still gets a plus, while -3
// keeps just its own minus. Running out of time has the same result as a wrong answer.
const ResultCase RESULT_CASES[] = {
    {"Right", true, true, 21, 1, "+21 points", "+1 diamonds"},
    {"RightWithAStreak", true, true, 15, 3, "+15 points", "+3 diamonds"},
    {"Wrong", true, false, 0, -3, "+0 points", "-3 diamonds"},
    {"UnansweredWhenTimeRanOut", false, false, 0, -3, "+0 points", "-3 diamonds"},
};

// The row names become part of the test names, so they must be unique and contain only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, RoundOverResultTest, ::testing::ValuesIn(RESULT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Index 3 is far from the end of the ten questions, so it is the quit flag alone that brings up
// the final form here; the round line still counts normally, 3 + 1 = 4.
TEST_F(RoundOverWindowTest, QuitMakesTheFinalFormThatLeadsToTheSummaryAndStaysUp) {
    state->currentQuestionIndex = 3;
    state->quitIsClicked = true;
    std::vector<std::string> steps;
    std::shared_ptr<const KSVGameState> handedOver;
    // Both hooks append to one list, which makes the order visible: the interstitial has to come
    // before the summary.
    KSVGameOverDialogWindow::SetInterstitialHook([&steps] { steps.push_back("interstitial"); });
    KSVGameOverDialogWindow::SetSummaryHook([&](std::shared_ptr<const KSVGameState> s) {
        steps.push_back("summary");
        handedOver = std::move(s);
        return true;
    });
    window->ShowRoundOverDialog(Solution(false, false, 0, -3), state);

    EXPECT_EQ(panel->titleText->text(), "Game Over!");
    EXPECT_EQ(panel->subTitleText->text(), "Round: 4/10");
    EXPECT_FALSE(Shown(panel->yesButton));
    EXPECT_TRUE(Shown(panel->nextGameButton));
    EXPECT_TRUE(Shown(panel->infoGameButton));
    EXPECT_TRUE(Shown(panel->incorrectText));

    Press(panel->nextGameButton);
    EXPECT_EQ(steps, (std::vector<std::string>{"interstitial", "summary"}));
    // This compares pointers, so the summary must receive the same state object and not a copy.
    EXPECT_EQ(handedOver, state);
    EXPECT_TRUE(window->IsDialogOnTheScreen()) << "the game screen is left behind with it up";
    // The final button must not also ask the scene for another question.
    EXPECT_TRUE(scene.calls.empty());
}

// No quit flag is set, so being on index 9 of ten has to be enough for the final form. No summary
// hook is set either, which is the condition under test.
TEST_F(RoundOverWindowTest, WithoutASummaryTheStepLogsAndTheFinalDialogStays) {
    state->currentQuestionIndex = 9;  // the last question
    window->ShowRoundOverDialog(Solution(true, true, 21, 1), state);
    std::vector<std::string> warnings;
    // The sink refers to a local vector, so it is reset before that vector goes out of scope.
    // Other log levels are ignored, and the comparison below then demands exactly one warning.
    engine::Debug::SetSink([&warnings](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });
    Press(panel->nextGameButton);
    engine::Debug::ResetSink();
    EXPECT_EQ(warnings, std::vector<std::string>{"Kestrova.Dialogs.KSVGameOverDialogWindow: "
                                                 "SummaryScene is not loaded; the final dialog "
                                                 "stays on the screen"});
    EXPECT_TRUE(window->IsDialogOnTheScreen());
    EXPECT_EQ(panel->titleText->text(), "Game Over!");
}

TEST_F(RoundOverWindowTest, NextQuestionAfterTheFinalFormHasNoStaleCallbacks) {
    // A final form, then (a new game on the same screen) an ordinary one: the next button is
    // hidden with no callback left, and yes runs only the new continue.
    int summaries = 0;
    KSVGameOverDialogWindow::SetSummaryHook([&summaries](auto) { return ++summaries > 0; });
    state->quitIsClicked = true;
    window->ShowRoundOverDialog(Solution(true, true, 21, 1), state);
    // The same state object is shown again with the flag cleared, so the window must decide its
    // form afresh on each call.
    state->quitIsClicked = false;
    window->ShowRoundOverDialog(Solution(true, true, 21, 1), state);
    EXPECT_FALSE(Shown(panel->nextGameButton));
    // The hidden button is pressed as well, to expose a summary callback left over from the first
    // form; the count must stay at zero.
    Press(panel->nextGameButton);
    Press(panel->yesButton);
    EXPECT_EQ(summaries, 0);
    EXPECT_EQ(scene.calls, std::vector<std::string>{"ShowNextQuestion"});
}

// The confirmation has its own panel, so showing the round-over dialog would not replace it by
// itself; the window has to close it through `sureDialog`.
TEST_F(RoundOverWindowTest, ClosesAnOpenConfirmationFirst) {
    sure->ShowSureMainMenuDialog();
    ASSERT_TRUE(sure->IsDialogOnTheScreen());
    window->ShowRoundOverDialog(Solution(true, true, 21, 1), state);
    EXPECT_FALSE(sure->IsDialogOnTheScreen());
    EXPECT_TRUE(window->IsDialogOnTheScreen());
}

// Stands a small shell script in for the browser: the script saves its first argument to a file,
// and the test reads the address back from there.
TEST_F(RoundOverWindowTest, InfoOpensTheEncodedPageAndLeavesTheDialogUp) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dialogs_url_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path opener = dir / "opener.sh";
    const std::filesystem::path opened = dir / "opened.txt";
    {
        // The inner scope closes the script before it is run. The script writes to a temporary
        // name and then renames it, so the waiting loop cannot find a half-written file, and
        // passing the address to '%s' keeps its percent signs from being read as format codes.
        std::ofstream script(opener);
        script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened.string() << ".tmp' && mv '"
               << opened.string() << ".tmp' '" << opened.string() << "'\n";
    }
    // The script needs the execute permission to be started by its path.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    engine::Application::SetUrlOpener(opener.string());

    window->ShowRoundOverDialog(Solution(true, true, 21, 1), state);
    Press(panel->infoGameButton);
    EXPECT_TRUE(window->IsDialogOnTheScreen());
    // The opener may finish after the press returns, so this waits up to 200 times 10 ms, about
    // two seconds. If the file never appears, `url` stays empty and the comparison fails.
    for (int i = 0; i < 200 && !std::filesystem::exists(opened); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(opened);
    std::string url;
    std::getline(in, url);
    // The letter ł is the two bytes C5 82 in UTF-8, hence %C5%82, and the scheme has been put in
    // front.
    EXPECT_EQ(url, "https://pl.wikipedia.org/wiki/Maria_Sk%C5%82odowska");
    std::filesystem::remove_all(dir);
}

// Each of the two calls lacks one argument, and each must log one error, two in total, without
// opening the dialog.
TEST_F(RoundOverWindowTest, MissingSolutionOrStateIsLoggedAndShowsNothing) {
    std::vector<std::string> errors;
    engine::Debug::SetSink([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    window->ShowRoundOverDialog(nullptr, state);
    window->ShowRoundOverDialog(Solution(true, true, 1, 1), nullptr);
    engine::Debug::ResetSink();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(window->IsDialogOnTheScreen());
}

}  // namespace
}  // namespace Kestrova::Dialogs
