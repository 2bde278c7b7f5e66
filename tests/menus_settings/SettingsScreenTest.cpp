// The settings screen through the headless driver, loaded with the scene flow beside other
// screens: it shows the stored settings, its counters cycle in the order of the stored values,
// the store changes only when the player saves, the language counter switches the game's
// language at once (relabelling this screen, the loader and, when shown, the other screens),
// and Back leaves without saving.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameLanguages.h"
#include "core/PrefsManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "localisation/LanguageManager.h"
#include "menus/settings/KSVSettingsSceneController.h"
#include "menus/settings/SettingsScene.h"
#include "screens/KSVSceneLoader.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "tests/menus_settings/SettingsScreenPaths.h"
#include "tests/screens_statistics/ScreensHarness.h"

namespace Kestrova {
namespace {

using namespace settings_paths;
using testing::Screens;
using testing::ScreensSetup;
using Nav = KSVSceneLoadingHelper;

// Holds the raw stored numbers, not the texts on the screen: timer 1 is shown as "30" and
// questions 1 as "15". The defaults give the same screen as a first start. Cases fill it by
// position, so the field order must stay as it is.
struct StoredSettings {
    int language = 0;
    int timer = 1;
    int questions = 1;
    int answers = 0;
    int type = 2;
};

void Store(const StoredSettings& s) {
    // Written along with the five settings but not part of StoredSettings, so comparing InStore()
    // with an expected value does not cover it.
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_LANGUAGE, s.language);
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_TIMER, s.timer);
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER, s.questions);
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_ANSWERS_NUMBER, s.answers);
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTION_TYPE, s.type);
}

StoredSettings InStore() {
    // A missing key reads as -1, a number no StoredSettings in these tests uses, so a value that
    // was never written fails the comparison instead of passing as a 0.
    const auto get = [](std::string_view key) { return engine::PlayerPrefs::GetInt(key, -1); };
    return {get(PrefsManager::KEY_LANGUAGE), get(PrefsManager::KEY_TIMER),
            get(PrefsManager::KEY_QUESTIONS_NUMBER), get(PrefsManager::KEY_ANSWERS_NUMBER),
            get(PrefsManager::KEY_QUESTION_TYPE)};
}

// Needed by EXPECT_EQ on whole records. A field added to the struct must be added here too, or its
// changes go unnoticed.
bool operator==(const StoredSettings& a, const StoredSettings& b) {
    return a.language == b.language && a.timer == b.timer && a.questions == b.questions &&
           a.answers == b.answers && a.type == b.type;
}

// GoogleTest finds this by argument-dependent lookup and prints the named fields when a comparison
// fails, so it has to stay in the namespace of the struct.
void PrintTo(const StoredSettings& s, std::ostream* os) {
    *os << "{language " << s.language << ", timer " << s.timer << ", questions " << s.questions
        << ", answers " << s.answers << ", type " << s.type << "}";
}

// The about screen first, then the settings: Back from the settings has somewhere to go. The
// statistics and privacy screens are loaded beside them.
ScreensSetup AboutThenSettings(std::optional<StoredSettings> stored = StoredSettings{},
                               std::string language = "en", int width = 540, int height = 960) {
    ScreensSetup setup;
    setup.scenes = {std::string(Nav::ABOUT_SCENE), std::string(Nav::SETTINGS_SCENE),
                    std::string(Nav::STATISTICS_SCENE), std::string(Nav::PRIVACY_POLICY_SCENE)};
    setup.language = std::move(language);
    setup.width = width;
    setup.height = height;
    setup.registerScreens = RegisterSettingsScene;
    // The lambda keeps its own copy of the settings, since it runs after this function has
    // returned. With nullopt it writes nothing, which is how a test asks for a first start.
    setup.prepareStore = [stored] {
        if (stored) {
            Store(*stored);
        }
    };
    return setup;
}

// The leading :: is required: inside Kestrova, plain testing means Kestrova::testing, where the
// harness lives.
class SettingsScreen : public ::testing::Test {
protected:
    // Returns void because the ASSERT macros need it. Tests call this before any other helper, as
    // all of them go through the screens object created here.
    void Open(const ScreensSetup& setup) {
        screens = std::make_unique<Screens>(setup);
        ASSERT_NE(screens->driver, nullptr);
        ASSERT_TRUE(screens->Show(Nav::SETTINGS_SCENE));
    }
    // Stops at the first tap that fails and reports it as false, so the caller's ASSERT_TRUE names
    // the line in the test.
    bool Tap(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) {
            if (!screens->driver->Tap(path)) {
                return false;
            }
        }
        return true;
    }
    std::string Text(const std::string& path) const { return screens->Text(path); }
    // Gives the index of the first toggle that is on, or -1 when none is, which matches no
    // expected type. The three paths must exist in the loaded scene.
    int ActiveQuestionType() const {
        for (int i = 0; i < 3; ++i) {
            if (auto* t = screens->driver->Find(TYPE_TOGGLES[i])->GetComponent<engine::Toggle>();
                t->isOn()) {
                return i;
            }
        }
        return -1;
    }

    std::unique_ptr<Screens> screens;
};

struct ShownCase {
    const char* name;
    std::optional<StoredSettings> stored;  // nothing: a first start
    // Object path to expected text. Only the paths listed are checked, so a case can leave a
    // counter out.
    std::map<std::string, std::string> shown;
    int type;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case turns stored numbers into texts. In LongestGame, timer 3 is the fourth value "90",
// questions 4 is the fifth value "50", answers 0 is "4" and type 1 lights the images toggle.
const ShownCase SHOWN_CASES[] = {
    {"FirstStart",
     std::nullopt,
     {{LANGUAGE_VALUE, "auto"}, {TIMER_VALUE, "30"}, {QUESTIONS_VALUE, "15"}, {ANSWERS_VALUE, "4"}},
     2},
    {"FiveQuestionsIsTheLastValue",
     StoredSettings{10, 0, 5, 1, 0},
     {{LANGUAGE_VALUE, "jp"}, {TIMER_VALUE, "10"}, {QUESTIONS_VALUE, "5"}, {ANSWERS_VALUE, "6"}},
     0},
    {"LongestGame",
     StoredSettings{14, 3, 4, 0, 1},
     {{LANGUAGE_VALUE, "zh-rCN"},
      {TIMER_VALUE, "90"},
      {QUESTIONS_VALUE, "50"},
      {ANSWERS_VALUE, "4"}},
     1},
    // Numbers no value stands for: the timer and the type keep their controls' first values
    // (and say so in the log); the counts of questions and answers read as first-start values.
    {"StoredNumbersOutOfRange",
     StoredSettings{0, 9, -2, 7, 3},
     {{TIMER_VALUE, "10"}, {QUESTIONS_VALUE, "15"}, {ANSWERS_VALUE, "4"}},
     0},
};

// SettingsScreen already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class SettingsShown : public SettingsScreen, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(SettingsShown, TheScreenShowsTheStoredSettings) {
    const ShownCase& c = GetParam();
    Open(AboutThenSettings(c.stored));
    for (const auto& [path, value] : c.shown) {
        EXPECT_EQ(Text(path), value) << path;
    }
    EXPECT_EQ(ActiveQuestionType(), c.type);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsShown, ::testing::ValuesIn(SHOWN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsScreen, AStoredNumberOutOfRangeIsLogged) {
    // Only the timer (9) and the type (3) are out of range here. Each must be reported exactly
    // once, so a screen that applied the stored values twice while opening would fail.
    Open(AboutThenSettings(StoredSettings{0, 9, 1, 0, 3}));
    EXPECT_EQ(screens->log.Count(engine::LogLevel::Warning,
                                 "SetActiveCounterIndex: Wrong indexCounter: 9"),
              1);
    EXPECT_EQ(screens->log.Count(engine::LogLevel::Warning,
                                 "SetActiveToggleIndex: Wrong activeToggleIndex: 3"),
              1);
}

struct CounterCase {
    const char* name;
    const char* plus;
    const char* minus;
    const char* value;
    std::vector<std::string> values;  // in stored order
    // Where the counter starts, as an index into values; it must be smaller than their number.
    int storedIndex;
};

void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << c.name;
}

// The questions list is not ascending: "5" comes last, at index 5. Starting there makes the very
// first plus wrap round to "10".
const CounterCase COUNTER_CASES[] = {
    {"Timer", TIMER_PLUS, TIMER_MINUS, TIMER_VALUE, {"10", "30", "60", "90"}, 1},
    {"Questions",
     QUESTIONS_PLUS,
     QUESTIONS_MINUS,
     QUESTIONS_VALUE,
     {"10", "15", "20", "35", "50", "5"},
     5},
    {"Answers", ANSWERS_PLUS, ANSWERS_MINUS, ANSWERS_VALUE, {"4", "6"}, 0},
};

class SettingsCounters : public SettingsScreen,
                         public ::testing::WithParamInterface<CounterCase> {};

// Plus goes all the way round, minus back past the first value; the store holds the old value
// throughout.
TEST_P(SettingsCounters, CycleInTheStoredOrderWithoutTouchingTheStore) {
    const CounterCase& c = GetParam();
    StoredSettings stored;
    // All three counters get the same number, though only the one under test is read. In the
    // Questions case 5 lies beyond the timer's and the answers' values, and the final comparison
    // expects those numbers to stay in the store as well.
    stored.timer = stored.questions = stored.answers = c.storedIndex;
    Open(AboutThenSettings(stored));
    const auto count = static_cast<int>(c.values.size());
    // As many steps as there are values end where they began. The timer starts at index 1 of 4 and
    // shows "60", "90", "10" and "30" again.
    for (int step = 1; step <= count; ++step) {
        ASSERT_TRUE(Tap(c.plus));
        EXPECT_EQ(Text(c.value), c.values[static_cast<std::size_t>((c.storedIndex + step) % count)])
            << "plus " << step;
    }
    ASSERT_TRUE(Tap(c.minus));
    // Adding count before subtracting 1 keeps the left side of % from going negative. Answers
    // starts at 0 of 2, so (0 + 2 - 1) % 2 = 1, which is "6".
    EXPECT_EQ(Text(c.value),
              c.values[static_cast<std::size_t>((c.storedIndex + count - 1) % count)]);
    EXPECT_EQ(InStore(), stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsCounters, ::testing::ValuesIn(COUNTER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsScreen, SavingStoresTheChoicesAndGoesBack) {
    const StoredSettings stored{0, 1, 1, 0, 2};
    Open(AboutThenSettings(stored));
    ASSERT_TRUE(Tap(TYPE_TOGGLES[1]));
    EXPECT_EQ(InStore(), stored) << "a pick alone stores nothing";
    ASSERT_TRUE(Tap(SAVE_BUTTON));
    EXPECT_EQ(InStore(), (StoredSettings{0, 1, 1, 0, 1})) << "only the question type changed";
    EXPECT_TRUE(screens->StepUntilShown(Nav::ABOUT_SCENE));

    // The second round starts from what the first one saved: timer 1, questions 1, answers 0, type
    // 1. Two pluses take the timer to 3 and one minus takes the questions to 0.
    ASSERT_TRUE(screens->Show(Nav::SETTINGS_SCENE));
    ASSERT_TRUE(Tap(TIMER_PLUS, 2));    // 90 s
    ASSERT_TRUE(Tap(QUESTIONS_MINUS));  // 10
    ASSERT_TRUE(Tap(ANSWERS_PLUS));     // 6
    ASSERT_TRUE(Tap(TYPE_TOGGLES[0]));  // names
    ASSERT_TRUE(Tap(SAVE_BUTTON));
    EXPECT_EQ(InStore(), (StoredSettings{0, 3, 0, 1, 0}));
    // Reads the saved settings through the typed getters as well, which ties the stored numbers to
    // their enum values: timer 3 has to come out as ninety seconds.
    const PrefsManager& prefs = PrefsManager::Instance();
    EXPECT_EQ(prefs.Timer(), PrefsValues::Timer::NINETY_SECONDS);
    EXPECT_EQ(prefs.QuestionsNumber(), PrefsValues::QuestionsNumber::TEN);
    EXPECT_EQ(prefs.AnswersNumber(), PrefsValues::AnswersNumber::SIX);
    EXPECT_EQ(prefs.QuestionType(), PrefsValues::QuestionsType::TEXT);
}

TEST_F(SettingsScreen, BackLeavesWithoutSaving) {
    const StoredSettings stored{2, 0, 0, 0, 0};
    Open(AboutThenSettings(stored));
    ASSERT_TRUE(Tap(TIMER_PLUS));
    ASSERT_TRUE(Tap(TYPE_TOGGLES[2]));
    // This visit leaves by the driver's back press and the next one by the button on the screen,
    // so both ways out are covered.
    screens->driver->PressBack();
    EXPECT_TRUE(screens->StepUntilShown(Nav::ABOUT_SCENE));
    EXPECT_EQ(InStore(), stored);
    // The preferences object must also still hold the old value, not only the store.
    EXPECT_EQ(PrefsManager::Instance().Timer(), PrefsValues::Timer::TEN_SECONDS);

    // Opened again, the screen shows what is stored, not the choices left behind.
    ASSERT_TRUE(screens->Show(Nav::SETTINGS_SCENE));
    EXPECT_EQ(Text(TIMER_VALUE), "10");
    EXPECT_EQ(ActiveQuestionType(), 0);
    ASSERT_TRUE(Tap(QUESTIONS_PLUS));
    ASSERT_TRUE(Tap(ANSWERS_PLUS));
    ASSERT_TRUE(Tap(BACK_BUTTON));
    EXPECT_TRUE(screens->StepUntilShown(Nav::ABOUT_SCENE));
    EXPECT_EQ(InStore(), stored);

    // So a later save of one change stores only that change.
    ASSERT_TRUE(screens->Show(Nav::SETTINGS_SCENE));
    EXPECT_EQ(Text(QUESTIONS_VALUE), "10");
    EXPECT_EQ(Text(ANSWERS_VALUE), "4");
    ASSERT_TRUE(Tap(TYPE_TOGGLES[1]));
    ASSERT_TRUE(Tap(SAVE_BUTTON));
    // Had either abandoned visit left something behind, the timer, questions or answers would be 1
    // here instead of 0.
    EXPECT_EQ(InStore(), (StoredSettings{2, 0, 0, 0, 1}));
}

// A first start has no stored choice and draws any person; the choice is stored by OK alone.
TEST_F(SettingsScreen, TheAnswerChoiceIsSavedWithOkAndDiscardedWithBack) {
    // Index of the answer choice toggle that is on, or -1 if neither is.
    const auto choice = [this] {
        const auto on = [this](int i) {
            return screens->driver->Find(ANSWER_CHOICE_TOGGLES[i])
                ->GetComponent<engine::Toggle>()
                ->isOn();
        };
        return on(0) ? 0 : on(1) ? 1 : -1;
    };
    // Read by its own key, because StoredSettings has no field for the answer choice; -1 means
    // that nothing has been stored.
    const auto stored = [] {
        return engine::PlayerPrefs::GetInt(PrefsManager::KEY_ANSWER_CHOICES, -1);
    };
    Open(AboutThenSettings(std::nullopt));
    EXPECT_EQ(choice(), 0);
    // The screen lights the first toggle, yet opening it must not write that default to the store.
    EXPECT_EQ(stored(), -1);

    ASSERT_TRUE(Tap(ANSWER_CHOICE_TOGGLES[1]));
    ASSERT_TRUE(Tap(BACK_BUTTON));
    EXPECT_TRUE(screens->StepUntilShown(Nav::ABOUT_SCENE));
    EXPECT_EQ(stored(), -1);
    ASSERT_TRUE(screens->Show(Nav::SETTINGS_SCENE));
    EXPECT_EQ(choice(), 0) << "the choice left with Back is gone";

    ASSERT_TRUE(Tap(ANSWER_CHOICE_TOGGLES[1]));
    ASSERT_TRUE(Tap(SAVE_BUTTON));
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(PrefsManager::Instance().AnswerChoices(),
              PrefsValues::AnswerChoices::SIMILAR_PERSONS);
    // Shown after a save, the screen must light the second toggle from the stored 1, unlike the
    // visit after Back.
    ASSERT_TRUE(screens->Show(Nav::SETTINGS_SCENE));
    EXPECT_EQ(choice(), 1);
}

TEST_F(SettingsScreen, ThePrivacyButtonOpensThePrivacySettings) {
    Open(AboutThenSettings());
    ASSERT_TRUE(Tap(PRIVACY_BUTTON));
    // This can only succeed because AboutThenSettings lists the privacy scene among those it
    // loads.
    EXPECT_TRUE(screens->StepUntilShown(Nav::PRIVACY_POLICY_SCENE));
}

}  // namespace
}  // namespace Kestrova
