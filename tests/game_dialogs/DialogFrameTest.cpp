// The dialog frame: which controls a show leaves up, which callbacks a press runs, and that the
// panel is closed the moment a button is pressed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DialogRig.h"

namespace Kestrova::Dialogs {
namespace {

using Testing::Press;

// Checks the dialog frame mostly from a table: a row is a list of shows, at most one press, and
// the state expected after it. The fixture turns callback ids into functions that append their id
// to one list, which then tells which callbacks ran and how often. Rows with several shows check
// that a later show takes over from an earlier one that was not closed. The separate tests wire
// their own panels for what a row cannot express, such as a foreign listener, a callback that
// opens the next dialog, or a panel without controls.
enum class Overload { Two, TwoTitled, One, OneTitled };
enum class PressOn { Nothing, Yes, No };

// One show: its overload, texts, and the ids of its callbacks (0: no callback).
struct ShowStep {
    // Decides which fields count: Two and One do not use the title, One and OneTitled do not use
    // the second id.
    Overload overload;
    const char* title;
    const char* text;
    int first;
    int second;
};

struct FrameCase {
    const char* name;
    std::vector<ShowStep> shows;
    PressOn press;
    // Expected afterwards.
    std::vector<int> callbacksRun;
    bool onScreen;
    bool titleShown;
    // Compared even when the title is hidden, because a show without a title leaves the old text
    // in the label.
    const char* titleText;
    const char* descText;
    bool noShown;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogFrameTest : public ::testing::TestWithParam<FrameCase> {
protected:
    void SetUp() override {
        screen = &engine::GameObject::Create("Screen");
        // A sibling for the dialog's root. Without it the root would be the only child, and first
        // and last place would be the same.
        beside = &screen->CreateChild("Board");
        panel = &screen->AddComponent<KSVGameDialogManager>();
        Testing::WireFrame(*screen, *panel, "Dialog");
        runtime.Step(1.f / 60.f);
    }

    // Id 0 gives an empty event, which stands for a button without a callback and leaves no trace
    // in the list.
    KSVGameDialogManager::DialogEvent Event(int id) {
        if (id == 0) {
            return {};
        }
        return [this, id] { run.push_back(id); };
    }

    // Two and OneTitled both pass four arguments. They reach different overloads only because the
    // second one is a callback in the first case and a text in the other.
    void Show(const ShowStep& s) {
        switch (s.overload) {
            case Overload::Two:
                panel->ShowDialog(s.text, Event(s.first), Event(s.second),
                                  GameDialogType::SURE_DIALOG);
                break;
            case Overload::TwoTitled:
                panel->ShowDialog(s.title, s.text, Event(s.first), Event(s.second),
                                  GameDialogType::SURE_DIALOG);
                break;
            case Overload::One:
                panel->ShowDialog(s.text, Event(s.first), GameDialogType::HINT_SURE_DIALOG);
                break;
            case Overload::OneTitled:
                panel->ShowDialog(s.title, s.text, Event(s.first),
                                  GameDialogType::HINT_SURE_DIALOG);
                break;
        }
    }

    engine::Runtime runtime;
    engine::GameObject* screen = nullptr;
    engine::GameObject* beside = nullptr;
    KSVGameDialogManager* panel = nullptr;
    std::vector<int> run;
};

TEST_P(DialogFrameTest, ShowsAndPresses) {
    const FrameCase& c = GetParam();
    // Nothing is closed between the shows, so a second show meets a dialog that is still up.
    for (const ShowStep& s : c.shows) {
        Show(s);
        runtime.Step(1.f / 60.f);
    }
    if (c.press == PressOn::Yes) {
        Press(panel->yesButton);
    } else if (c.press == PressOn::No) {
        Press(panel->noGameButton);
    }
    // Checked in the same frame as the press: closing does not wait for a frame.
    EXPECT_EQ(run, c.callbacksRun);
    EXPECT_EQ(panel->IsDialogOnTheScreen(), c.onScreen);
    EXPECT_EQ(panel->titleText->gameObject().activeSelf(), c.titleShown);
    EXPECT_EQ(panel->titleText->text(), c.titleText);
    EXPECT_EQ(panel->descText->text(), c.descText);
    EXPECT_EQ(panel->noGameButton->gameObject().activeSelf(), c.noShown);
    // activeSelf is the object's own flag, so it stays true here even when the closed root hides
    // the button. The same holds for the title and the no button above.
    EXPECT_TRUE(panel->yesButton->gameObject().activeSelf());
    // Up: drawn over its siblings; closed: beneath them.
    const engine::GameObject& root = *panel->containerGameOverPanelObject;
    // The root shares its parent with the board, so there are two children: an open dialog must be
    // at index 2 - 1 = 1 and a closed one at 0.
    EXPECT_EQ(root.GetSiblingIndex(), c.onScreen ? static_cast<int>(screen->childCount()) - 1 : 0);
}

// In YesAfterTheSwitchRunsOnlyTheNewFirst the first show sets callbacks 1 and 2 and the second
// sets only 3, so yes must give {3}. A list of {1, 3} would mean that the older listener was still
// attached. The rows that show the same dialog twice expect one id for the same reason.
const FrameCase FRAME_CASES[] = {
    {"OneButtonAfterTwoButtonHidesTheSecond",
     {{Overload::TwoTitled, "T1", "A", 1, 2}, {Overload::OneTitled, "T2", "B", 3, 0}},
     PressOn::Nothing,
     {},
     true,
     true,
     "T2",
     "B",
     false},
    {"YesAfterTheSwitchRunsOnlyTheNewFirst",
     {{Overload::TwoTitled, "T1", "A", 1, 2}, {Overload::OneTitled, "T2", "B", 3, 0}},
     PressOn::Yes,
     {3},
     false,
     true,
     "T2",
     "B",
     false},
    {"TwoButtonAgainRestoresTheSecondWithTheNewCallbackOnly",
     {{Overload::TwoTitled, "T1", "A", 1, 2},
      {Overload::OneTitled, "T2", "B", 3, 0},
      {Overload::TwoTitled, "T3", "C", 4, 5}},
     PressOn::No,
     {5},
     false,
     true,
     "T3",
     "C",
     true},
    {"TwoShowsThenOnePressRunsTheCallbackOnce",
     {{Overload::OneTitled, "T", "A", 1, 0}, {Overload::OneTitled, "T", "A", 1, 0}},
     PressOn::Yes,
     {1},
     false,
     true,
     "T",
     "A",
     false},
    {"TwoShowsOfTwoButtonsThenNoRunsTheSecondOnce",
     {{Overload::Two, "", "A", 1, 2}, {Overload::Two, "", "A", 1, 2}},
     PressOn::No,
     {2},
     false,
     false,
     "",
     "A",
     true},
    {"NoTitleKeepsTheOldTitleInTheHiddenLabel",
     {{Overload::OneTitled, "Old", "A", 1, 0}, {Overload::One, "", "B", 2, 0}},
     PressOn::Nothing,
     {},
     true,
     false,
     "Old",
     "B",
     false},
    {"TwoButtonsWithoutTitleKeepTheOldTitle",
     {{Overload::TwoTitled, "Old", "A", 1, 2}, {Overload::Two, "", "B", 3, 4}},
     PressOn::Nothing,
     {},
     true,
     false,
     "Old",
     "B",
     true},
    {"YesWithoutCallbackClosesRightAfterThePress",
     {{Overload::TwoTitled, "T", "A", 0, 0}},
     PressOn::Yes,
     {},
     false,
     true,
     "T",
     "A",
     true},
    {"NoWithoutCallbackClosesRightAfterThePress",
     {{Overload::TwoTitled, "T", "A", 0, 0}},
     PressOn::No,
     {},
     false,
     true,
     "T",
     "A",
     true},
    {"YesRunsOnlyTheFirstCallback",
     {{Overload::TwoTitled, "T", "A", 1, 2}},
     PressOn::Yes,
     {1},
     false,
     true,
     "T",
     "A",
     true},
};

INSTANTIATE_TEST_SUITE_P(Frame, DialogFrameTest, ::testing::ValuesIn(FRAME_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds only the runtime, so that it exists before a test creates its objects and outlives the
// test's local variables.
class DialogFrameBasicsTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

TEST_F(DialogFrameBasicsTest, CallbackRunsBeforeTheCloseAndListenersOfOthersStay) {
    auto& screen = engine::GameObject::Create("Screen");
    auto& panel = screen.AddComponent<KSVGameDialogManager>();
    Testing::WireFrame(screen, panel, "Dialog");
    int soundClicks = 0;
    // Attached before the first show, so it has to survive each replacement of the panel's own
    // callbacks.
    panel.yesButton->onClick().AddListener([&soundClicks] { ++soundClicks; });
    // Tells three outcomes apart: empty when the callback did not run, true when it ran with the
    // dialog up, false when it ran after the close.
    std::optional<bool> upDuringCallback;
    panel.ShowDialog(
        "T", "A", [&] { upDuringCallback = panel.IsDialogOnTheScreen(); },
        GameDialogType::SURE_DIALOG);
    // Replaces the callback above with an empty one before a press. The press must therefore close
    // the dialog and leave the optional empty.
    panel.ShowDialog("T", "A", KSVGameDialogManager::DialogEvent{}, GameDialogType::SURE_DIALOG);
    Press(panel.yesButton);
    EXPECT_FALSE(upDuringCallback.has_value()) << "the first show's callback was replaced";
    panel.ShowDialog(
        "T", "A", [&] { upDuringCallback = panel.IsDialogOnTheScreen(); },
        GameDialogType::SURE_DIALOG);
    Press(panel.yesButton);
    EXPECT_EQ(upDuringCallback, std::optional<bool>(true));
    EXPECT_FALSE(panel.IsDialogOnTheScreen());
    // Two presses were made, so the count is 2: the listener was neither lost nor attached twice.
    EXPECT_EQ(soundClicks, 2) << "a listener the panel did not attach is left alone";
}

TEST_F(DialogFrameBasicsTest, FollowUpShownByTheCallbackStaysUp) {
    auto& screen = engine::GameObject::Create("Screen");
    auto& panel = screen.AddComponent<KSVGameDialogManager>();
    Testing::WireFrame(screen, panel, "Dialog");
    int secondRuns = 0;
    // The callback runs before the close, so the second dialog is already up when the first press
    // gets to closing. A close that did not tell the two shows apart would take the second one
    // down.
    panel.ShowDialog(
        "T", "first",
        [&] {
            // This show sets a new callback on the yes button while the old one is still running.
            panel.ShowDialog(
                "T", "second", [&] { ++secondRuns; }, GameDialogType::SURE_DIALOG);
        },
        GameDialogType::SURE_DIALOG);
    Press(panel.yesButton);
    EXPECT_TRUE(panel.IsDialogOnTheScreen()) << "the pressed show's close spares the follow-up";
    EXPECT_EQ(panel.descText->text(), "second");
    // The second callback opens nothing, so this press closes the panel in the usual way.
    Press(panel.yesButton);
    EXPECT_EQ(secondRuns, 1);
    EXPECT_FALSE(panel.IsDialogOnTheScreen());
}

TEST_F(DialogFrameBasicsTest, PanelWithoutControlsIsNeverUpAndDoesNotCrash) {
    // The panel is not wired, so show and close have to cope without a root, labels or buttons.
    auto& panel = engine::GameObject::Create("Lonely").AddComponent<KSVGameDialogManager>();
    panel.ShowDialog(
        "T", "A", [] {}, [] {}, GameDialogType::RTG_DIALOG);
    panel.CloseDialog();
    EXPECT_FALSE(panel.IsDialogOnTheScreen());
    EXPECT_EQ(ToString(GameDialogType::UNLOCK_LEVEL_DIAMOND), "UNLOCK_LEVEL_DIAMOND");
    // A value outside the named ones gives an empty text.
    EXPECT_EQ(ToString(static_cast<GameDialogType>(42)), "");
}

}  // namespace
}  // namespace Kestrova::Dialogs
