// The built dialogs in a small scene of their own, headless, in five languages: pictures kept
// under artefacts/dialogs/ to be looked at, every label fitting its box, and the player's taps
// reaching only the dialog that is up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DialogRig.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/dialogs/GameDialogs.h"
#include "game/dialogs/KSVGameOverDialogWindow.h"
#include "game/dialogs/KSVHintSureGameDialogWindow.h"
#include "game/dialogs/KSVRoundOverDialogManager.h"
#include "game/dialogs/KSVSureGameDialogWindow.h"
#include "game/dialogs/QuestionReportButton.h"
#include "localisation/LanguageManager.h"
#include "look/Elements.h"
#include "look/WidgetsButtons.h"
#include "tests/support/ScreenShotCase.h"

namespace Kestrova::Dialogs {
namespace {

using engine::testing::HeadlessDriver;

// Registering and loading the scene both go by this name, so the two have to use the same
// constant.
constexpr std::string_view SCENE = "DialogsTestScene";
const std::filesystem::path ARTEFACTS = std::filesystem::path(KESTROVA_ARTEFACTS_DIR) / "dialogs";

// A person as the database gives it in each language: the portrait and a long name.
struct Language {
    // Chooses the engine's language and also starts the picture's file name.
    const char* code;
    // Used by the wrong, reported and final rounds, where a long name puts the most strain on the
    // label's box.
    const char* longName;
    const char* shortName;
};
// Latin, Cyrillic and East Asian scripts are all here, so fitting is tried with very different
// glyph widths. English has to stay first: the tests below take LANGUAGES[0] and compare English
// texts.
const Language LANGUAGES[] = {
    {"en", "Al-Ashraf Qansuh al-Ghawri", "Qianlong Emperor"},
    {"pl", "Kansuh al-Ghauri", "Qianlong"},
    {"ru", "Аль-Ашраф Кансух аль-Гаури", "Цяньлун"},
    {"ja", "カーンスーフ・ガウリー", "乾隆帝"},
    {"zh-rCN", "坎苏·古里", "乾隆帝"},
};

// GoogleTest finds this by argument-dependent lookup and prints the code for a parameter; without
// it a failure would show the struct's raw bytes.
void PrintTo(const Language& language, std::ostream* os) {
    *os << language.code;
}

// The dialogs over a stand-in of the game screen: a button beneath that must never be reached
// while a dialog is up.
class DialogsScene {
public:
    // Starts the engine, registers and loads the scene, then fills the game state. If the start or
    // the load fails, the driver is left null and the rest is not set up, so a test must check the
    // driver before it touches anything else.
    explicit DialogsScene(const Language& language) {
        engine::testing::EngineOptions options;
        options.language = language.code;
        driver = HeadlessDriver::Start(options);
        if (driver == nullptr) {
            return;
        }
        // The builder captures this object, and the controls it makes keep pointers to its
        // members, so the object must stay where it is for as long as the scene lives.
        engine::SceneManager::RegisterScene(std::string(SCENE), [this](engine::Scene& scene) {
            scene.CreateRoot("LanguageManager").AddComponent<LanguageManager>();
            engine::GameObject& canvas = Look::MakeScreenCanvas(scene, "Canvas");
            Look::MakeScreenBackground(canvas);
            const Look::ButtonParts beneath = Look::MakePrimaryButton(canvas, "Beneath", "Beneath");
            beneath.button->onClick().AddListener([this] { ++beneathPresses; });
            // The dialogs need the canvas, which exists only inside the builder; that is why the
            // member is an optional filled here and not in an initialiser.
            dialogs.emplace(BuildGameDialogs(canvas));
            dialogs->Connect(gameScene);
            // The button gets the address of the function object, not a copy. A test can therefore
            // assign a new function to keepReport, or empty it, and the button sees the change
            // without being wired again.
            dialogs->roundOverDialogManager.reportButton->hook = &keepReport;
        });
        if (!driver->LoadScene(SCENE)) {
            // Dropping the driver turns a failed load into the same null that a failed start
            // gives, so one check covers both.
            driver.reset();
            return;
        }
        // The fake screen only borrows the state; the shared pointer below keeps it alive.
        gameScene.gameState = state.get();
        state->quizList.emplace();
        // Ten empty questions give the round counter a length: index 2 is the third round of ten,
        // and index 9 is the last.
        for (int i = 0; i < 10; ++i) {
            state->quizList->emplace_back();
        }
        driver->RunFor(0.2);
    }

    // Makes a fresh solution on each call, around a person whose id is 1 whatever the name. Two
    // calls with the same arguments thus give two different solution objects about the same person
    // id, which the report test makes use of.
    KSVQuizSolutionPtr Solution(const char* name, const char* image, bool correct, int points,
                                int diamonds) const {
        auto person = std::make_shared<KSVPerson>(1, name, nullptr,
                                                  "https://en.wikipedia.org/wiki/X", "male", true);
        person->isCorrectAnswer = true;
        auto solution = std::make_shared<KSVQuizSolution>();
        solution->correctPerson = person;
        // A right answer shares the very same person object as the correct one; a wrong answer
        // gets a separate, default-made person.
        solution->userAnswerPerson =
            correct ? KSVPersonPtr(person) : std::make_shared<const KSVPerson>();
        // The image is a bare name that completes the folder path, such as
        // "Game/Tessarin/310x310/qianlong_emperor".
        solution->correctSprite = std::make_shared<const engine::Sprite>(
            engine::Sprite::FromResource(std::string("Game/Tessarin/310x310/") + image));
        solution->points = points;
        solution->diamonds = diamonds;
        return solution;
    }

    // Declared first and so destroyed last, after the dialogs that were built in its scene. Null
    // means that the set-up failed.
    std::unique_ptr<HeadlessDriver> driver;
    std::optional<GameDialogs> dialogs;
    Testing::FakeGameScene gameScene;
    std::shared_ptr<KSVGameState> state = std::make_shared<KSVGameState>();
    int beneathPresses = 0;
    // A recorder that keeps every report, so the dialogs show their Report button.
    QuestionReportButton::ReportHook keepReport = [](const QuestionReport&) { return true; };
};

constexpr std::string_view REPORT_BUTTON = "Canvas/RoundOverDialog/Card/ReportButton";
// The toast hangs beside the card, not inside it, so the walk over the card's children does not
// meet it and it needs checks of its own.
constexpr std::string_view TOAST = "Canvas/RoundOverDialog/Toast";

// One picture: how the dialog is brought up, and the panel that must then be on the screen.
struct Shot {
    // Ends the picture's file name; "round_reported" is also compared by value to tell when the
    // toast must be up.
    const char* name;
    std::function<void(DialogsScene&, const Language&)> show;
    // The path of the dialog's root; the test adds "/Card" to it to find the part it measures.
    const char* panel;
};

// All the shots run in this order in one scene, so each must work after the dialogs before it were
// shown and closed.
const Shot SHOTS[] = {
    {"round_right",
     [](DialogsScene& s, const Language& l) {
         s.state->currentQuestionIndex = 2;
         s.dialogs->gameOverDialog.ShowRoundOverDialog(
             s.Solution(l.shortName, "qianlong_emperor", true, 21, 1), s.state);
     },
     "Canvas/RoundOverDialog"},
    {"round_wrong",
     [](DialogsScene& s, const Language& l) {
         // A lost round: no points and a negative diamond count, so the minus sign has to fit as
         // well.
         s.state->currentQuestionIndex = 2;
         s.dialogs->gameOverDialog.ShowRoundOverDialog(
             s.Solution(l.longName, "al_ashraf_qansuh_al_ghawri", false, 0, -3), s.state);
     },
     "Canvas/RoundOverDialog"},
    {"round_reported",
     [](DialogsScene& s, const Language& l) {
         s.state->currentQuestionIndex = 3;
         s.dialogs->gameOverDialog.ShowRoundOverDialog(
             s.Solution(l.longName, "al_ashraf_qansuh_al_ghawri", false, 0, -3), s.state);
         // The dialog gets time to come up before its button is tapped. The test waits another 0.3
         // s after this function returns, and the toast must still be showing then.
         s.driver->RunFor(0.3);
         EXPECT_TRUE(s.driver->Tap(REPORT_BUTTON));
     },
     "Canvas/RoundOverDialog"},
    {"round_final",
     [](DialogsScene& s, const Language& l) {
         // The last of the ten questions, so the dialog is pictured as it looks when no further
         // round follows.
         s.state->currentQuestionIndex = 9;
         s.dialogs->gameOverDialog.ShowRoundOverDialog(
             s.Solution(l.longName, "al_ashraf_qansuh_al_ghawri", true, 15, 3), s.state);
     },
     "Canvas/RoundOverDialog"},
    {"leave_menu",
     [](DialogsScene& s, const Language&) { s.dialogs->sureDialog.ShowSureMainMenuDialog(); },
     "Canvas/SureDialog"},
    {"leave_new_game",
     [](DialogsScene& s, const Language&) { s.dialogs->sureDialog.ShowSureNewGameDialog(); },
     "Canvas/SureDialog"},
    {"hint_sure",
     [](DialogsScene& s, const Language&) { s.dialogs->hintSureDialog.ShowSureHintDialog(); },
     "Canvas/HintSureDialog"},
    {"hint_cant_buy",
     [](DialogsScene& s, const Language&) { s.dialogs->hintSureDialog.ShowCantBuyHintDialog(); },
     "Canvas/HintSureDialog"},
};

using test_support::Inside;
using test_support::Overlap;

// Runs once for each language, each time with an engine and a scene of its own.
class DialogScreenshots : public ::testing::TestWithParam<Language> {};

// Every dialog in the language, pictured; every shown label fits its box inside the card, and
// no two shown labels or buttons of the card overlap.
TEST_P(DialogScreenshots, CapturesEveryDialogAndNothingIsCutOrOverlaps) {
    const Language& language = GetParam();
    DialogsScene scene(language);
    ASSERT_NE(scene.driver, nullptr);
    HeadlessDriver& driver = *scene.driver;
    for (const Shot& shot : SHOTS) {
        SCOPED_TRACE(shot.name);
        shot.show(scene, language);
        driver.RunFor(0.3);
        // Must stop the test here, because the card looked up below is dereferenced without a
        // check.
        ASSERT_TRUE(driver.IsVisible(shot.panel));
        // For Polish and the second shot the file is "pl_540x960_round_wrong.png", so neither
        // languages nor shots overwrite one another.
        EXPECT_TRUE(driver.Capture(
            ARTEFACTS / (std::string(language.code) + "_540x960_" + shot.name + ".png")));

        engine::GameObject& card = *driver.Find(std::string(shot.panel) + "/Card");
        const engine::RectF cardRect = engine::RectTransform::Of(card).GetCanvasRect();
        std::vector<std::pair<engine::RectF, std::string>> parts;
        // Takes in the labels of buttons too: each one has to fit its own box and lie inside the
        // card.
        for (engine::Text* label : card.GetComponentsInChildren<engine::Text>()) {
            const std::string where = label->gameObject().GetPath() + " \"" + label->text() + "\"";
            EXPECT_TRUE(label->GetLayout().fits) << where;
            const engine::RectF rect = label->rectTransform().GetCanvasRect();
            EXPECT_TRUE(Inside(rect, cardRect)) << where;
            // Only labels directly on the card or under "Result" join the overlap check. A
            // button's own label lies within its button, so the pair would count as an overlap
            // every time.
            if (label->gameObject().parent() == &card ||
                label->gameObject().parent()->name() == "Result") {
                parts.emplace_back(rect, where);
            }
        }
        for (engine::Button* button : card.GetComponentsInChildren<engine::Button>()) {
            const engine::RectF rect =
                engine::RectTransform::Of(button->gameObject()).GetCanvasRect();
            EXPECT_TRUE(Inside(rect, cardRect)) << button->gameObject().GetPath();
            parts.emplace_back(rect, button->gameObject().GetPath());
        }
        // Starting j after i compares each pair once and no part with itself: 5 parts give 10
        // comparisons.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(Overlap(parts[i].first, parts[j].first))
                    << parts[i].second << " / " << parts[j].second;
            }
        }
        // The report's toast lies below the card, its text whole.
        EXPECT_EQ(driver.IsVisible(TOAST), std::string_view(shot.name) == "round_reported");
        if (driver.IsVisible(TOAST)) {
            engine::GameObject& toast = *driver.Find(TOAST);
            const engine::RectF toastRect = engine::RectTransform::Of(toast).GetCanvasRect();
            EXPECT_FALSE(Overlap(toastRect, cardRect));
            EXPECT_TRUE(toast.GetComponentInChildren<engine::Text>()->GetLayout().fits);
        }
        // Closes all three whichever was up, so the list needs no closing step per shot. The frame
        // after it passes before the next dialog is shown.
        scene.dialogs->roundOverDialogManager.CloseDialog();
        scene.dialogs->sureDialogManager.CloseDialog();
        scene.dialogs->hintSureDialogManager.CloseDialog();
        driver.Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogScreenshots, ::testing::ValuesIn(LANGUAGES),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name, so "zh-rCN" becomes "zhrCN".
                             std::string name = info.param.code;
                             std::erase(name, '-');
                             return name;
                         });

TEST(DialogTaps, ThePlayerReachesOnlyTheDialogThatIsUp) {
    DialogsScene scene(LANGUAGES[0]);
    ASSERT_NE(scene.driver, nullptr);
    HeadlessDriver& driver = *scene.driver;
    // Shows first that the button beneath can be reached at all; otherwise the later checks that
    // it is not pressed would prove nothing.
    ASSERT_TRUE(driver.Tap("Canvas/Beneath"));
    EXPECT_EQ(scene.beneathPresses, 1) << "nothing covers the screen while no dialog is up";

    scene.dialogs->sureDialog.ShowSureMainMenuDialog();
    driver.RunFor(0.3);
    // TryTap gives back the reason why the tap was refused, so the test can see that it was the
    // dialog that lay on top.
    EXPECT_THAT(driver.TryTap("Canvas/Beneath"),
                ::testing::HasSubstr("is covered at its centre by \"Canvas/SureDialog/"));
    // Puts the finger at the same point without asking what covers it, so the count staying at 1
    // shows that the press itself was caught.
    driver.TapAt(*driver.CenterOf("Canvas/Beneath"));
    EXPECT_EQ(scene.beneathPresses, 1) << "the dialog swallows a finger put there anyway";
    EXPECT_TRUE(driver.IsVisible("Canvas/SureDialog"));

    ASSERT_TRUE(driver.Tap("Canvas/SureDialog/Card/NoButton"));
    EXPECT_FALSE(driver.IsVisible("Canvas/SureDialog"));
    // Gives time for anything the closing sets off later. The whole list is then compared: touch
    // was switched on once, and answering no asked for neither a quit nor a new game.
    driver.RunFor(0.6);
    EXPECT_EQ(scene.gameScene.calls, std::vector<std::string>{"GlobalTouchEnabled:true"});

    scene.dialogs->gameOverDialog.ShowRoundOverDialog(
        scene.Solution("Qianlong Emperor", "qianlong_emperor", true, 21, 1), scene.state);
    driver.RunFor(0.3);
    ASSERT_TRUE(driver.Tap("Canvas/RoundOverDialog/Card/YesButton"));
    // Only the newest entry is compared here, as the list still holds the one from the first
    // dialog.
    EXPECT_EQ(scene.gameScene.calls.back(), "ShowNextQuestion");
    EXPECT_FALSE(driver.IsVisible("Canvas/RoundOverDialog"));
    ASSERT_TRUE(driver.Tap("Canvas/Beneath"));
    EXPECT_EQ(scene.beneathPresses, 2);
}

// A report the recorder could not keep leaves the button pressable with the toast saying so;
// once kept, the button stays "Reported" for that question, also when the dialog comes up again
// for it (a quit over the dialog), and a new question can be reported afresh.
TEST(ReportButton, IsDoneOnlyOnceTheReportWasKept) {
    DialogsScene scene(LANGUAGES[0]);
    ASSERT_NE(scene.driver, nullptr);
    HeadlessDriver& driver = *scene.driver;
    std::vector<std::int32_t> kept;
    bool canKeep = false;
    // Replaces the function the button already points to. It reads canKeep at each press, so the
    // test can switch from refusing to keeping without opening the dialog again.
    scene.keepReport = [&](const QuestionReport& report) {
        if (canKeep) {
            kept.push_back(report.asked.id);
        }
        return canKeep;
    };
    const std::string label = std::string(REPORT_BUTTON) + "/Label";
    const std::string toastLabel = std::string(TOAST) + "/Label";
    // Kept in a variable because the same solution object has to be shown again later to stand for
    // the same question.
    const KSVQuizSolutionPtr first =
        scene.Solution("Qianlong Emperor", "qianlong_emperor", false, 0, -3);
    scene.dialogs->gameOverDialog.ShowRoundOverDialog(first, scene.state);
    driver.RunFor(0.3);

    ASSERT_TRUE(driver.Tap(REPORT_BUTTON));
    // The refused report changes only the toast; the label stays, and the next tap goes through.
    EXPECT_EQ(driver.GetText(toastLabel), "The report could not be saved. Please try again.");
    EXPECT_EQ(driver.GetText(label), "Report");
    canKeep = true;
    ASSERT_TRUE(driver.Tap(REPORT_BUTTON));
    EXPECT_EQ(driver.GetText(toastLabel),
              "Thank you! The report goes with your next mail to us from the About screen.");
    EXPECT_EQ(driver.GetText(label), "Reported");
    // Tap reports false for a button that is done, so no second report can be sent for this
    // question.
    EXPECT_FALSE(driver.Tap(REPORT_BUTTON));

    scene.dialogs->gameOverDialog.ShowRoundOverDialog(first, scene.state);
    driver.RunFor(0.3);
    EXPECT_EQ(driver.GetText(label), "Reported");
    EXPECT_FALSE(driver.Tap(REPORT_BUTTON));
    // One entry after three taps that reached or tried the button following the refusal: only the
    // first of them was kept.
    EXPECT_EQ(kept, std::vector<std::int32_t>{1});

    // A new solution about the same person id 1. The button is fresh again and 1 is kept a second
    // time, so being reported does not hang on the person's id.
    scene.dialogs->gameOverDialog.ShowRoundOverDialog(
        scene.Solution("Qianlong Emperor", "qianlong_emperor", true, 21, 1), scene.state);
    driver.RunFor(0.3);
    EXPECT_EQ(driver.GetText(label), "Report");
    EXPECT_FALSE(driver.IsVisible(TOAST)) << "the last question's toast went with it";
    ASSERT_TRUE(driver.Tap(REPORT_BUTTON));
    EXPECT_EQ(kept, (std::vector<std::int32_t>{1, 1}));

    // Without a recorder there is no button.
    scene.keepReport = nullptr;
    // The empty function is noticed when the dialog is shown again, even for a question that was
    // already reported.
    scene.dialogs->gameOverDialog.ShowRoundOverDialog(first, scene.state);
    driver.RunFor(0.3);
    EXPECT_FALSE(driver.IsVisible(REPORT_BUTTON));
}

}  // namespace
}  // namespace Kestrova::Dialogs
