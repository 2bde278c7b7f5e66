// The leave-game and hint confirmations: their texts, what yes calls on the game screen, and
// the refusal that closes at once and gives touch back 0.5 s later.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DialogRig.h"
#include "core/TextLookup.h"
#include "engine/platform/Debug.h"
#include "game/dialogs/KSVHintSureGameDialogWindow.h"
#include "game/dialogs/KSVSureGameDialogWindow.h"

namespace Kestrova::Dialogs {
namespace {

using Testing::Press;
// Drives the two confirmation windows against a fake game screen that records the calls it gets.
// The fixture gives each window its own panel and the shared fake, then steps a frame before a
// test shows anything. A press goes straight to the button's click event: yes acts on the screen
// at once, while a refusal leaves a delayed call that comes only as the runtime advances. The
// table test therefore looks twice, right after the press and a second later. The other tests
// cover the delay, an inactive window, translated texts, the start line and missing links.
constexpr float FRAME = 1.f / 60.f;

class ConfirmWindowsTest : public ::testing::Test {
public:  // the case table's show functions reach the windows
    void SetUp() override {
        screen = &engine::GameObject::Create("GameScene");
        auto& panels = screen->CreateChild("Panels");
        surePanel = &panels.AddComponent<KSVGameDialogManager>();
        Testing::WireFrame(panels, *surePanel, "SureDialog");
        hintPanel = &panels.AddComponent<KSVGameDialogManager>();
        Testing::WireFrame(panels, *hintPanel, "HintSureDialog");
        sure = &screen->CreateChild("SureWindow").AddComponent<KSVSureGameDialogWindow>();
        sure->sureDialogGameManager = surePanel;
        sure->gameSceneController = &scene;
        hint = &screen->CreateChild("HintWindow").AddComponent<KSVHintSureGameDialogWindow>();
        hint->sureDialogGameManager = hintPanel;
        hint->gameSceneController = &scene;
        // The fake reads healthDiamonds through this pointer when it records a diamond update, so
        // it must be set before a hint is bought.
        scene.gameState = &state;
        // One frame lets the new components start before a test shows a dialog.
        runtime.Step(FRAME);
    }
    // The lookup is global, and one test installs a function that refers to its own local map.
    // Without the reset the next test would look texts up in a map that is gone.
    void TearDown() override { TextLookup::Reset(); }

    engine::Runtime runtime;
    KSVGameState state;
    Testing::FakeGameScene scene;
    // Plain pointers to objects made through the engine; the fixture deletes none of them.
    engine::GameObject* screen = nullptr;
    KSVGameDialogManager* surePanel = nullptr;
    KSVGameDialogManager* hintPanel = nullptr;
    KSVSureGameDialogWindow* sure = nullptr;
    KSVHintSureGameDialogWindow* hint = nullptr;
};

struct ConfirmCase {
    const char* name;
    // Takes the whole fixture, so a row can also change the fake after the show, as
    // BuyHintWhenNoAnswerCanGoChargesNothing does.
    std::function<void(ConfirmWindowsTest&)> show;
    bool onHintPanel;
    GameDialogType type;
    const char* text;
    bool twoButtons;
    int diamondsBefore;
    // Calls on the game screen after yes, and the diamonds left.
    std::vector<std::string> yesCalls;
    int diamondsAfterYes;
    // Calls a second later: only a refusing button has a follow-up.
    std::vector<std::string> laterCalls;
};

void PrintTo(const ConfirmCase& c, std::ostream* os) {
    *os << c.name;
}

class ConfirmCasesTest : public ConfirmWindowsTest,
                         public ::testing::WithParamInterface<ConfirmCase> {
protected:
    KSVGameDialogManager& Panel() { return GetParam().onHintPanel ? *hintPanel : *surePanel; }
};

TEST_P(ConfirmCasesTest, TextsAndYes) {
    const ConfirmCase& c = GetParam();
    state.healthDiamonds = c.diamondsBefore;
    c.show(*this);
    KSVGameDialogManager& panel = Panel();
    ASSERT_TRUE(panel.IsDialogOnTheScreen());
    EXPECT_EQ(panel.lastDialogType(), c.type);
    EXPECT_EQ(panel.titleText->text(), "Attention!");
    EXPECT_TRUE(panel.titleText->gameObject().activeSelf());
    EXPECT_EQ(panel.descText->text(), c.text);
    EXPECT_EQ(panel.noGameButton->gameObject().activeSelf(), c.twoButtons);
    Press(panel.yesButton);
    EXPECT_FALSE(panel.IsDialogOnTheScreen());
    // The order counts too. The fake writes down the diamonds at the moment of the call, so with 5
    // at the start "UpdateHintDiamondText:4" shows that the price was taken before the screen was
    // told.
    EXPECT_EQ(scene.calls, c.yesCalls);
    EXPECT_EQ(state.healthDiamonds, c.diamondsAfterYes);
    // One second is well past the 0.5 s delay, so a follow-up has run by now if there is one. The
    // list is not cleared in between, which is why laterCalls repeats the calls of yesCalls.
    runtime.RunFor(1.0, FRAME);
    EXPECT_EQ(scene.calls, c.laterCalls);
}

// The functions capture nothing and get the fixture as an argument, because the table is built
// before a fixture exists.
const ConfirmCase CONFIRM_CASES[] = {
    {"LeaveForMenu",
     [](ConfirmWindowsTest& t) { t.sure->ShowSureMainMenuDialog(); },
     false,
     GameDialogType::SURE_DIALOG,
     "Current game will be lost. Are you sure?",
     true,
     30,
     {"QuitGameAndGoToMainMenu"},
     30,
     {"QuitGameAndGoToMainMenu"}},
    {"LeaveForNewGame",
     [](ConfirmWindowsTest& t) { t.sure->ShowSureNewGameDialog(); },
     false,
     GameDialogType::SURE_DIALOG,
     "Current game will be lost. Do you want to start a new game?",
     true,
     30,
     {"QuitGameAndStartNewGame"},
     30,
     {"QuitGameAndStartNewGame"}},
    {"BuyHint",
     [](ConfirmWindowsTest& t) { t.hint->ShowSureHintDialog(); },
     true,
     GameDialogType::HINT_SURE_DIALOG,
     "Removing one answer will be costed 1 diamonds. Are you sure?",
     true,
     5,
     {"UpdateHintDiamondText:4", "RemoveOneAnswer"},
     4,
     {"UpdateHintDiamondText:4", "RemoveOneAnswer"}},
    {"BuyHintWithTheLastDiamond",
     [](ConfirmWindowsTest& t) { t.hint->ShowSureHintDialog(); },
     true,
     GameDialogType::HINT_SURE_DIALOG,
     "Removing one answer will be costed 1 diamonds. Are you sure?",
     true,
     1,
     {"UpdateHintDiamondText:0", "RemoveOneAnswer"},
     0,
     {"UpdateHintDiamondText:0", "RemoveOneAnswer"}},
    // The question ended (or its wrong answers ran short) while the confirmation was open.
    {"BuyHintWhenNoAnswerCanGoChargesNothing",
     [](ConfirmWindowsTest& t) {
         // The show comes first and the flag changes after it, so the row passes only if yes asks
         // again whether an answer can go. The 5 diamonds stay 5 and the screen gets no call.
         t.hint->ShowSureHintDialog();
         t.scene.canRemoveOneAnswer = false;
     },
     true,
     GameDialogType::HINT_SURE_DIALOG,
     "Removing one answer will be costed 1 diamonds. Are you sure?",
     true,
     5,
     {},
     5,
     {}},
    {"CantBuyHintOnlyCloses",
     [](ConfirmWindowsTest& t) { t.hint->ShowCantBuyHintDialog(); },
     true,
     GameDialogType::HINT_SURE_DIALOG,
     "You don't have enough diamonds(min. 1) to remove one answer.",
     false,
     0,
     {},
     0,
     {"GlobalTouchEnabled:true"}},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Windows, ConfirmCasesTest, ::testing::ValuesIn(CONFIRM_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfirmWindowsTest, TouchFlagIsSetHalfASecondAfterARefusalNotAtThePress) {
    struct Refusal {
        const char* name;
        std::function<void()> show;
        engine::Button* refuse;
        KSVGameDialogManager* panel;
    };
    // Built inside the test because the button pointers are copied here, and they are set only
    // once SetUp has wired the panels. The last row presses yes, as that dialog hides its no
    // button.
    const Refusal refusals[] = {
        {"leave: no", [this] { sure->ShowSureMainMenuDialog(); }, surePanel->noGameButton,
         surePanel},
        {"new game: no", [this] { sure->ShowSureNewGameDialog(); }, surePanel->noGameButton,
         surePanel},
        {"hint: no", [this] { hint->ShowSureHintDialog(); }, hintPanel->noGameButton, hintPanel},
        {"can't buy: its only button", [this] { hint->ShowCantBuyHintDialog(); },
         hintPanel->yesButton, hintPanel},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // The fake is shared by the four rows, and the refusal before has left its touch call in
        // the list.
        scene.calls.clear();
        state.healthDiamonds = 3;
        r.show();
        runtime.Step(FRAME);
        Press(r.refuse);
        EXPECT_FALSE(r.panel->IsDialogOnTheScreen()) << "closed at the press";
        // 0.45 s stays three frames short of the delay and the next 0.1 s goes to 0.55 s, past it,
        // so frame rounding cannot decide the result.
        runtime.RunFor(0.45, FRAME);
        EXPECT_TRUE(scene.calls.empty()) << "nothing yet before 0.5 s";
        runtime.RunFor(0.1, FRAME);
        EXPECT_EQ(scene.calls, std::vector<std::string>{"GlobalTouchEnabled:true"});
        EXPECT_EQ(state.healthDiamonds, 3) << "a refusal buys nothing";
    }
}

TEST_F(ConfirmWindowsTest, FollowUpDoesNotRunOnceTheWindowIsInactive) {
    sure->ShowSureMainMenuDialog();
    Press(surePanel->noGameButton);
    runtime.RunFor(0.2, FRAME);
    // Switched off at 0.2 s, while the call due at 0.5 s is still waiting. The run then goes on to
    // 1.2 s, so a call that was merely late would be seen.
    sure->gameObject().SetActive(false);
    runtime.RunFor(1.0, FRAME);
    EXPECT_TRUE(scene.calls.empty());
}

TEST_F(ConfirmWindowsTest, TextsComeFromTheLanguageWithThePriceFilledIn) {
    // Holds only two of the keys on purpose: the text for too few diamonds is missing, so its
    // lookup returns the fallback. The transparent std::less<> lets find take the string_view as
    // it is.
    const std::map<std::string, std::string, std::less<>> polish = {
        {"attention_dialog", "Uwaga!"},
        {"hintQuestion", "Usunięcie jednej odpowiedzi kosztuje {0} diamentów. Na pewno?"},
    };
    // Refers to the map of this test, so the function may be used only until the test ends.
    TextLookup::Install([&polish](std::string_view key, std::string_view fallback) {
        const auto it = polish.find(key);
        return it != polish.end() ? it->second : std::string(fallback);
    });
    hint->ShowSureHintDialog();
    EXPECT_EQ(hintPanel->titleText->text(), "Uwaga!");
    EXPECT_EQ(hintPanel->descText->text(),
              "Usunięcie jednej odpowiedzi kosztuje 1 diamentów. Na pewno?");
    // This text has no Polish entry, so the English fallback shows, with the price filled in there
    // as well.
    hint->ShowCantBuyHintDialog();
    EXPECT_EQ(hintPanel->descText->text(),
              "You don't have enough diamonds(min. 1) to remove one answer.");
}

TEST_F(ConfirmWindowsTest, StartLineOnlyWithTheDebugSwitch) {
    std::vector<std::string> lines;
    // The sink writes into a local list, so it is reset before that list goes out of scope.
    engine::Debug::SetSink(
        [&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto& quiet = screen->CreateChild("Quiet").AddComponent<KSVSureGameDialogWindow>();
    auto& loud = screen->CreateChild("Loud").AddComponent<KSVHintSureGameDialogWindow>();
    // Set before the step, since the start line is written during it. The window left quiet must
    // add nothing, which the comparison with a one-line list proves.
    loud.debuggerEnabled = true;
    runtime.Step(FRAME);
    engine::Debug::ResetSink();
    EXPECT_EQ(quiet.dialogType, GameDialogType::SURE_DIALOG);
    EXPECT_EQ(lines,
              std::vector<std::string>{"Kestrova.Dialogs.KSVHintSureGameDialogWindow: start"});
}

TEST_F(ConfirmWindowsTest, WindowsWithoutAPanelOrAGameScreenDoNothing) {
    auto& lonely = screen->CreateChild("Lonely").AddComponent<KSVHintSureGameDialogWindow>();
    lonely.ShowSureHintDialog();
    lonely.ShowCantBuyHintDialog();
    lonely.OkBuyHintAction();
    lonely.CloseDialog();
    EXPECT_FALSE(lonely.IsDialogOnTheScreen());
    // The second half keeps the panel but takes the screen away. Both buttons are pressed and a
    // second passes, so the immediate calls and the delayed one each meet the null pointer.
    hint->gameSceneController = nullptr;
    hint->ShowSureHintDialog();
    Press(hintPanel->yesButton);
    Press(hintPanel->noGameButton);
    runtime.RunFor(1.0, FRAME);
    EXPECT_TRUE(scene.calls.empty());
}

}  // namespace
}  // namespace Kestrova::Dialogs
