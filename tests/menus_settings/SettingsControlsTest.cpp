// The settings screen's controls on their own: the cyclic counter, the row of exclusive toggles
// and the two-toggle switch, on bare objects of a runtime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "localisation/TranslationApplyScript.h"
#include "menus/settings/CounterPanel.h"
#include "menus/settings/KSVSettingsSceneController.h"
#include "menus/settings/ToggleBoardButtonsPanel.h"
#include "menus/settings/TogglePanel.h"

namespace Kestrova {
namespace {

using engine::LogLevel;

// Builds each control by hand from bare objects, wiring the references and listeners the panels
// need, and then presses or sets it directly. The counter tests follow an index through a list of
// texts, with wrapping at both ends and a logged refusal of a wrong index. The toggle tests rely
// on a chain: a toggle changes, its group switches the other one off, and the listener tells the
// panel, which dims the pictures. The fixture holds the runtime in which the objects are made and
// the log capture that the refusals are counted in.
class ControlsTest : public ::testing::Test {
protected:
    // The counter starts with its list and its text field but without a translator, so tests that
    // do not set one also cover the counter working alone.
    CounterPanel& MakeCounter(std::vector<std::string> values) {
        engine::GameObject& object = engine::GameObject::Create("Counter");
        auto& counter = object.AddComponent<CounterPanel>();
        counter.counterText = &object.CreateChild("Value").AddComponent<engine::Text>();
        counter.settingsList = std::move(values);
        return counter;
    }

    // Declared ahead of the log capture, so it is constructed first and destroyed last.
    engine::Runtime runtime;
    engine::ScopedLogCapture log;
};

// A start index, a string of presses and the text expected after each press; shown needs as many
// entries as presses has characters.
struct CycleCase {
    const char* name;
    std::vector<std::string> values;
    int startIndex;
    std::string presses;  // '+' plus, '-' minus
    std::vector<std::string> shown;
};

void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

// The timer case starts at index 0, "10". Four plus presses show 30, 60, 90 and, wrapping, 10; the
// minus then wraps back to 90. The question list ends with 5, so a plus from index 5 gives 10 and
// a second minus from index 0 gives 50.
const CycleCase CYCLE_CASES[] = {
    {"QuestionsPlusFromFive", KSVSettingsSceneController::QuestionsValues(), 5, "++", {"10", "15"}},
    {"QuestionsMinusFromTen", KSVSettingsSceneController::QuestionsValues(), 0, "--", {"5", "50"}},
    {"TimerRoundTrip",
     KSVSettingsSceneController::TimerValues(),
     0,
     "++++-",
     {"30", "60", "90", "10", "90"}},
    {"AnswersToggle", KSVSettingsSceneController::AnswersValues(), 0, "+++", {"6", "4", "6"}},
    {"LanguagePlusFromChinese",
     KSVSettingsSceneController::LanguageValues(),
     14,
     "++",
     {"auto", "en"}},
    {"LanguageMinusFromAuto", KSVSettingsSceneController::LanguageValues(), 0, "-", {"zh-rCN"}},
    {"EmptyListStaysAtZero", {}, 0, "+-", {"0", "0"}},
};

class CounterCycles : public ControlsTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CounterCycles, StepsThroughTheValuesAndWrapsAtTheEnds) {
    const CycleCase& c = GetParam();
    CounterPanel& counter = MakeCounter(c.values);
    // Written straight to the field, so the text is not checked until the first press has
    // refreshed it.
    counter.indexCounter = c.startIndex;
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        c.presses[i] == '+' ? counter.PlusButtonClick() : counter.MinusButtonClick();
        EXPECT_EQ(counter.counterText->text(), c.shown[i]) << "press " << i;
        // An empty list has no element to compare with, so the index itself must stay 0 while the
        // text reads "0".
        if (!c.values.empty()) {
            EXPECT_EQ(c.values[static_cast<std::size_t>(counter.GetActiveCounterIndex())],
                      c.shown[i]);
        } else {
            EXPECT_EQ(counter.GetActiveCounterIndex(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CounterCycles, ::testing::ValuesIn(CYCLE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, TheValueListsFollowTheStoredNumbers) {
    // A value's position is the number that gets stored, so reordering a list would change the
    // meaning of saved settings. New languages belong at the end for the same reason.
    EXPECT_EQ(KSVSettingsSceneController::LanguageValues(),
              (std::vector<std::string>{"auto", "en", "pl", "de", "fr", "it", "es", "pt", "ru",
                                        "ko", "jp", "nl", "sv", "tr", "zh-rCN"}));
    EXPECT_EQ(KSVSettingsSceneController::TimerValues(),
              (std::vector<std::string>{"10", "30", "60", "90"}));
    EXPECT_EQ(KSVSettingsSceneController::QuestionsValues(),
              (std::vector<std::string>{"10", "15", "20", "35", "50", "5"}));
    EXPECT_EQ(KSVSettingsSceneController::AnswersValues(), (std::vector<std::string>{"4", "6"}));
}

TEST_F(ControlsTest, AnIndexOutsideTheListIsLoggedAndChangesNothing) {
    CounterPanel& counter = MakeCounter(KSVSettingsSceneController::TimerValues());
    // Index 3 is the last of the four timer values; starting there makes an unwanted change by
    // either wrong index visible.
    counter.SetActiveCounterIndex(3);
    EXPECT_EQ(counter.counterText->text(), "90");
    for (const int wrong : {4, -1}) {
        // Emptied for each wrong index, so the count of 1 covers this call alone.
        log.Clear();
        counter.SetActiveCounterIndex(wrong);
        EXPECT_EQ(log.Count(LogLevel::Warning,
                            "SetActiveCounterIndex: Wrong indexCounter: " + std::to_string(wrong)),
                  1);
        EXPECT_EQ(counter.GetActiveCounterIndex(), 3);
        EXPECT_EQ(counter.counterText->text(), "90");
    }
}

TEST_F(ControlsTest, EveryChangeHandsTheNewValueToTheTranslations) {
    CounterPanel& counter = MakeCounter(KSVSettingsSceneController::QuestionsValues());
    auto& translator = counter.gameObject().AddComponent<TranslationApplyScript>();
    KeyText entry;
    // The entry points at the counter's own text, which ties the value shown to the translation
    // entry checked below.
    entry.Target = counter.counterText;
    entry.DontApplyTranslation = true;
    translator.translationTargets.push_back(entry);
    counter.translator = &translator;

    counter.SetActiveCounterIndex(4);
    EXPECT_EQ(translator.translationTargets[0].fullText, "50");
    // From index 4, "50", a plus moves to index 5, "5", so both ways of changing the index are
    // seen to update the entry.
    counter.PlusButtonClick();
    EXPECT_EQ(translator.translationTargets[0].fullText, "5");
}

// Three toggles of one group, each with a picture inside, bound to the row as the screen binds
// them; records every value change the toggles report.
class ToggleRowTest : public ControlsTest {
protected:
    void SetUp() override {
        engine::GameObject& row = engine::GameObject::Create("Row");
        panel = &row.AddComponent<ToggleBoardButtonsPanel>();
        panel->toggleGroup = &row.AddComponent<engine::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& object = row.CreateChild("Toggle" + std::to_string(i));
            auto& toggle = object.AddComponent<engine::Toggle>();
            pictures.push_back(&object.CreateChild("Picture").AddComponent<engine::Image>());
            // A second image in the same toggle. The panel is given no reference to either one, so
            // it has to find the right picture under the toggle by itself.
            object.CreateChild("Other").AddComponent<engine::Image>();
            toggle.SetGroup(panel->toggleGroup);
            // The change is recorded before the panel is told, so the list keeps the order in
            // which the toggles reported. The index is captured by value because the loop variable
            // is gone when the listener runs.
            toggle.onValueChanged().AddListener([this, i](bool on) {
                changes.push_back(std::to_string(i) + (on ? "+" : "-"));
                panel->OnValueChanged();
            });
            panel->toggleList.push_back(&toggle);
        }
        // Turned on silently, so changes is still empty when a test begins and holds nothing from
        // the setup.
        panel->toggleList[0]->SetIsOnWithoutNotify(true);
    }

    // The alphas come in toggle order: 1 for the active picture and 0.5 for a dimmed one, once the
    // panel has refreshed them.
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (const engine::Image* picture : pictures) {
            alphas.push_back(picture->alpha());
        }
        return alphas;
    }

    ToggleBoardButtonsPanel* panel = nullptr;
    std::vector<engine::Image*> pictures;
    std::vector<std::string> changes;
};

TEST_F(ToggleRowTest, SettingAnIndexSwitchesTheOthersOffAudiblyAndDimsThem) {
    panel->SetActiveToggleIndex(2);
    // Toggle 0 was on from the setup, so moving to 2 reports 0 off and then 2 on. Toggle 1 was off
    // already and reports nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(panel->GetActiveToggleIndex(), 2);
    EXPECT_FALSE(panel->toggleList[0]->isOn());
    EXPECT_TRUE(panel->toggleList[2]->isOn());
    EXPECT_EQ(Alphas(), (std::vector<float>{0.5f, 0.5f, 1.f}));
}

TEST_F(ToggleRowTest, APlayersPickBecomesTheActiveIndex) {
    panel->SetActiveToggleIndex(0);
    // The toggle is changed without going through the panel, so the new index can reach it through
    // the listener alone.
    panel->toggleList[1]->SetIsOn(true);
    EXPECT_EQ(panel->GetActiveToggleIndex(), 1);
    EXPECT_EQ(Alphas(), (std::vector<float>{0.5f, 1.f, 0.5f}));
    EXPECT_FALSE(panel->toggleList[0]->isOn());
}

TEST_F(ToggleRowTest, AnIndexOutsideTheRowIsLoggedAndChangesNothing) {
    panel->SetActiveToggleIndex(1);
    // Forgets the reports caused by selecting index 1, so that anything recorded later comes from
    // the wrong indices.
    changes.clear();
    for (const int wrong : {3, -1}) {
        log.Clear();
        panel->SetActiveToggleIndex(wrong);
        EXPECT_EQ(log.Count(LogLevel::Warning, "SetActiveToggleIndex: Wrong activeToggleIndex: " +
                                                   std::to_string(wrong)),
                  1);
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(panel->GetActiveToggleIndex(), 1);
    EXPECT_TRUE(panel->toggleList[1]->isOn());
}

TEST_F(ControlsTest, TheSwitchDimsItsPictureWhileMinusIsOn) {
    engine::GameObject& object = engine::GameObject::Create("Switch");
    auto& panel = object.AddComponent<TogglePanel>();
    panel.toggleGroup = &object.AddComponent<engine::ToggleGroup>();
    panel.toggleBtnMinus = &object.CreateChild("Minus").AddComponent<engine::Toggle>();
    panel.toggleBtnPlus = &object.CreateChild("Plus").AddComponent<engine::Toggle>();
    panel.textImage = &object.CreateChild("Text").AddComponent<engine::Image>();
    for (engine::Toggle* toggle : {panel.toggleBtnMinus, panel.toggleBtnPlus}) {
        toggle->SetGroup(panel.toggleGroup);
        // Both toggles call the same handler and the reported value is dropped, so the panel must
        // read the toggles' state to choose the alpha.
        toggle->onValueChanged().AddListener([&panel](bool) { panel.OnValueChanged(); });
    }
    panel.toggleBtnMinus->SetIsOn(true);
    EXPECT_FLOAT_EQ(panel.textImage->alpha(), 0.5f);
    panel.toggleBtnPlus->SetIsOn(true);
    EXPECT_FLOAT_EQ(panel.textImage->alpha(), 1.f);
    // Nobody switched minus off by hand; the group did it when plus came on.
    EXPECT_FALSE(panel.toggleBtnMinus->isOn());
}

}  // namespace
}  // namespace Kestrova
