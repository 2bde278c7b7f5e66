/*
 * Runs PrefsManager against the preference file that CoreFixture creates anew for each test. Raw
 * numbers are put in the store, the manager loads them, and its typed getters are compared with
 * the settings expected. Snapshots of the open store and of the file read afresh tell a value
 * merely set from one written and one flushed. A test that prepares the file must do so before its
 * first Instance() call, because the start-up load is what it examines. Later tests call the load
 * and save methods directly and read the captured log, and the last one checks how screen
 * proportions are judged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "CoreTestSupport.h"
#include "core/PrefsManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogLevel.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/platform/Screen.h"

namespace Kestrova {
namespace {

using namespace PrefsValues;
using testing::StoreSnapshot;

// Filled by position, in SettingsOf and in the case tables, so a change in the order of the fields
// must be made there too.
struct Settings {
    GameLanguages language;
    Timer timer;
    QuestionsNumber questionsNumber;
    AnswersNumber answersNumber;
    QuestionsType questionType;
    YesNoValue sound;
    YesNoValue standardRules;
};

Settings SettingsOf(const PrefsManager& prefs) {
    return {prefs.GameLanguage(), prefs.Timer(), prefs.QuestionsNumber(), prefs.AnswersNumber(),
            prefs.QuestionType(), prefs.Sound(), prefs.StandardRules()};
}

// Compared field by field, so a failure names the setting that differs.
void ExpectSettings(const Settings& actual, const Settings& expected) {
    EXPECT_EQ(actual.language, expected.language);
    EXPECT_EQ(actual.timer, expected.timer);
    EXPECT_EQ(actual.questionsNumber, expected.questionsNumber);
    EXPECT_EQ(actual.answersNumber, expected.answersNumber);
    EXPECT_EQ(actual.questionType, expected.questionType);
    EXPECT_EQ(actual.sound, expected.sound);
    EXPECT_EQ(actual.standardRules, expected.standardRules);
}

// Makes an enumeration value from any number, named or not, to express settings that are loaded
// just as stored, such as language 42.
template <typename E>
E Stored(std::int32_t number) {
    return static_cast<E>(number);
}

// The raw form of FIRST_START_SETTINGS: timer 1 is THIRTY_SECONDS, questionsNumber 1 is FIFTEEN
// and questionType 2 is MIXED. standardRules has no entry because the first start does not write
// it; in a fresh store it is missing and reads as NO.
const StoreSnapshot FIRST_START_KEYS = {
    {"defaultMode", 1},   {"language", 0},     {"timer", 1}, {"questionsNumber", 1},
    {"answersNumber", 0}, {"questionType", 2}, {"sound", 0},
};
const Settings FIRST_START_SETTINGS = {
    GameLanguages::AUTO, Timer::THIRTY_SECONDS, QuestionsNumber::FIFTEEN,
    AnswersNumber::FOUR, QuestionsType::MIXED,  YesNoValue::NO,
    YesNoValue::NO};

struct StartUpCase {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    StoreSnapshot storedBefore;
    bool writesFirstStart;  // store after = before overlaid with FIRST_START_KEYS, flushed
    Settings loaded;
};

void PrintTo(const StartUpCase& c, std::ostream* os) {
    *os << c.name;
}

// CoreFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base. The leading :: is needed because plain testing
// here means Kestrova::testing.
class PrefsManagerStartUpTest : public testing::CoreFixture,
                                public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(PrefsManagerStartUpTest, LoadsTheStoreAndWritesFirstStartValuesOnlyOnce) {
    const StartUpCase& c = GetParam();
    // Has to come before Instance(), since it replaces the open store and the manager must find
    // these values when it loads.
    StoreOnDisk(c.storedBefore);

    const PrefsManager& prefs = PrefsManager::Instance();

    // With 0 in defaultMode, a stored timer 3 and sound 1 become 1 and 0, while standardRules 1
    // stays because FIRST_START_KEYS does not name it. In the other cases the store must come out
    // exactly as it went in, even where a number was out of range.
    StoreSnapshot expectedStore = c.storedBefore;
    if (c.writesFirstStart) {
        for (const auto& [key, value] : FIRST_START_KEYS) {
            expectedStore[key] = value;
        }
    }
    EXPECT_EQ(InMemory(), expectedStore);
    // OnDisk opens the file anew, so values that were set but not saved would be missing here.
    EXPECT_EQ(OnDisk(), expectedStore) << "first-start values are flushed";
    ExpectSettings(SettingsOf(prefs), c.loaded);
    // Holds for a stored 0 as well, because the first start has by then written 1.
    EXPECT_FALSE(prefs.IsDefaultMode());
}

// The timer accepts 0 to 3, questionsNumber 0 to 5 and answersNumber 0 to 1; the last two cases
// try numbers on both sides of these ranges, among them 4, 6 and 2, the first ones past the end.
// Language 42 and questionType 9 are not corrected. The stored numbers do not follow the size of
// the counts: 0 is TEN and 5 is FIVE.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsManagerStartUpTest,
    ::testing::Values(
        StartUpCase{"FreshStore", {}, true, FIRST_START_SETTINGS},
        StartUpCase{"DefaultModeZeroOverwritesStoredSettings",
                    {{"defaultMode", 0}, {"timer", 3}, {"sound", 1}, {"standardRules", 1}},
                    true,
                    {GameLanguages::AUTO, Timer::THIRTY_SECONDS, QuestionsNumber::FIFTEEN,
                     AnswersNumber::FOUR, QuestionsType::MIXED, YesNoValue::NO, YesNoValue::YES}},
        StartUpCase{"DefaultModeOneLoadsWhatIsStored",
                    {{"defaultMode", 1},
                     {"language", 2},
                     {"timer", 3},
                     {"questionsNumber", 5},
                     {"answersNumber", 1},
                     {"questionType", 0},
                     {"sound", 1},
                     {"standardRules", 1}},
                    false,
                    {GameLanguages::POLISH, Timer::NINETY_SECONDS, QuestionsNumber::FIVE,
                     AnswersNumber::SIX, QuestionsType::TEXT, YesNoValue::YES, YesNoValue::YES}},
        StartUpCase{"DefaultModeOneWithMissingKeysReadsZero",
                    {{"defaultMode", 1}},
                    false,
                    {GameLanguages::AUTO, Timer::TEN_SECONDS, QuestionsNumber::TEN,
                     AnswersNumber::FOUR, QuestionsType::TEXT, YesNoValue::NO, YesNoValue::NO}},
        // A time or counts out of range would leave no game to play: they read as the
        // first-start values, and the store keeps what it holds until a save.
        StartUpCase{
            "CountsOutsideTheirEnumerationsReadAsFirstStartTheRestAsStored",
            {{"defaultMode", 1},
             {"language", 42},
             {"timer", 7},
             {"questionsNumber", -1},
             {"answersNumber", 2},
             {"questionType", 9}},
            false,
            {Stored<GameLanguages>(42), Timer::THIRTY_SECONDS, QuestionsNumber::FIFTEEN,
             AnswersNumber::FOUR, Stored<QuestionsType>(9), YesNoValue::NO, YesNoValue::NO}},
        StartUpCase{
            "CountsPastTheirLastValuesReadAsFirstStart",
            {{"defaultMode", 1}, {"timer", 4}, {"questionsNumber", 6}, {"answersNumber", -1}},
            false,
            {GameLanguages::AUTO, Timer::THIRTY_SECONDS, QuestionsNumber::FIFTEEN,
             AnswersNumber::FOUR, QuestionsType::TEXT, YesNoValue::NO, YesNoValue::NO}}),
    [](const auto& info) { return std::string(info.param.name); });

class PrefsManagerTest : public testing::CoreFixture {};

TEST_F(PrefsManagerTest, SettersChangeMemoryOnlyUntilSaveSettings) {
    PrefsManager& prefs = PrefsManager::Instance();
    // The first start has already written its values, so this is the state the setters must leave
    // alone.
    const StoreSnapshot afterStart = OnDisk();

    // Each value differs from what the first start gives, so a setting that SaveSettings left out
    // would show in the file.
    prefs.SetTimer(Timer::TEN_SECONDS);
    prefs.SetQuestionsNumber(QuestionsNumber::FIFTY);
    prefs.SetAnswersNumber(AnswersNumber::SIX);
    prefs.SetQuestionType(QuestionsType::IMAGES);
    prefs.SetGameLanguage(GameLanguages::CHINESE);
    prefs.SetSound(YesNoValue::YES);
    prefs.SetStandardRules(YesNoValue::YES);
    // InMemory reads the store behind PlayerPrefs, not the manager, so the new values are held by
    // the manager alone until they are saved.
    EXPECT_EQ(InMemory(), afterStart);

    prefs.SaveSettings();
    // defaultMode stays 1, so the next start loads these values instead of overwriting them.
    // standardRules appears in the store for the first time.
    const StoreSnapshot expected = {
        {"defaultMode", 1},   {"language", 14},    {"timer", 0},         {"questionsNumber", 4},
        {"answersNumber", 1}, {"questionType", 1}, {"standardRules", 1}, {"sound", 1},
    };
    EXPECT_EQ(OnDisk(), expected);
}

TEST_F(PrefsManagerTest, LaterCopyDestroysItsOwnObjectAndKeepsTheFirst) {
    PrefsManager& first = PrefsManager::Instance();
    // Left unsaved on purpose for the checks below: the manager now holds SIXTY_SECONDS while the
    // store still has 1.
    first.SetTimer(Timer::SIXTY_SECONDS);

    engine::GameObject& other = engine::GameObject::Create("AnotherPrefs");
    other.AddComponent<PrefsManager>();
    // Runs one frame, so that anything the new component leaves to the frame has happened before
    // the checks.
    runtime->Step(0.016f);

    EXPECT_EQ(&PrefsManager::Instance(), &first);
    EXPECT_EQ(PrefsManager::Instance().Timer(), Timer::SIXTY_SECONDS);
    // 1 is the first-start value; another number would mean that the second component's coming or
    // going had saved something.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("timer"), 1) << "a copy writes nothing";
}

TEST_F(PrefsManagerTest, DebugLinesOnlyWithTheSwitchOn) {
    PrefsManager& prefs = PrefsManager::Instance();
    // Opened after Instance(), so lines from the start-up load are not counted.
    engine::ScopedLogCapture log;
    prefs.LoadSettings();
    prefs.SaveSettings();
    prefs.InitDefaultSettingsData();
    EXPECT_TRUE(log.lines().empty());

    prefs.isEnabledDebugLog = true;
    // The result is false although the log line checked below reports success, so false must not
    // be read as a failed load.
    EXPECT_FALSE(prefs.LoadSettings());
    prefs.SaveSettings();
    prefs.InitDefaultSettingsData();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LoadSettings succesful"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SaveSettings"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "InitDefaultSettingsData"));
}

TEST_F(PrefsManagerTest, ACountOutOfRangeIsLoggedAsAWarningWithTheValueUsedInstead) {
    PrefsManager& prefs = PrefsManager::Instance();
    engine::ScopedLogCapture log;
    prefs.LoadSettings();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "in range: no warning";

    // Written straight to the store, past the manager's setters, as numbers found in a file would
    // be.
    engine::PlayerPrefs::SetInt("questionsNumber", 77);
    engine::PlayerPrefs::SetInt("answersNumber", 3);
    engine::PlayerPrefs::SetInt("timer", -1);
    prefs.LoadSettings();
    // The whole message is matched once, including the raw first-start number 1, which stands for
    // FIFTEEN; the two checks after it need only the key and the stored number.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Kestrova.PrefsManager: LoadSettings: stored questionsNumber 77 is "
                             "out of range; the first-start value 1 is used"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stored answersNumber 3 is out of range"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stored timer -1 is out of range"));
    // Only the manager's own value is replaced; the store keeps 77.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("questionsNumber"), 77) << "nothing is written";
}

TEST_F(PrefsManagerTest, TallScreensCountAsIphoneX) {
    struct Case {
        int width;
        int height;
        bool tall;
    };
    const PrefsManager& prefs = PrefsManager::Instance();
    // The limit lies between the heights 2164 and 2165 for a width of 1000. 1125x2436 has a ratio
    // of about 2.1653, just above it, and 1080x1920 is far below at about 1.78.
    for (const Case& c : {Case{1080, 1920, false}, Case{1000, 2164, false}, Case{1000, 2165, true},
                          Case{1125, 2436, true}}) {
        engine::Screen::SetResolution(c.width, c.height);
        // A new capture for each size, so the line found comes from this call and not from the
        // size before.
        engine::ScopedLogCapture log;
        EXPECT_EQ(prefs.IsIphoneXRes(), c.tall) << c.width << "x" << c.height;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Found screen res: "));
    }
    // The resolution is shared state that the fixture does not reset, so it is put back for the
    // tests that follow.
    engine::Screen::SetResolution(engine::Screen::REFERENCE_WIDTH,
                                  engine::Screen::REFERENCE_HEIGHT);
}

}  // namespace
}  // namespace Kestrova
