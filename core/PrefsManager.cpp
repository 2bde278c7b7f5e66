#include "core/PrefsManager.h"

#include <cstdint>
#include <string>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"

namespace Kestrova {

namespace {

using engine::PlayerPrefs;

// First-start values, written once on a fresh store.
constexpr GameLanguages FIRST_START_LANGUAGE = GameLanguages::AUTO;
constexpr PrefsValues::Timer FIRST_START_TIMER = PrefsValues::Timer::THIRTY_SECONDS;
constexpr PrefsValues::QuestionsNumber FIRST_START_QUESTIONS_NUMBER =
    PrefsValues::QuestionsNumber::FIFTEEN;
constexpr PrefsValues::AnswersNumber FIRST_START_ANSWERS_NUMBER = PrefsValues::AnswersNumber::FOUR;
constexpr PrefsValues::QuestionsType FIRST_START_QUESTION_TYPE = PrefsValues::QuestionsType::MIXED;
constexpr PrefsValues::YesNoValue FIRST_START_SOUND = PrefsValues::YesNoValue::NO;

// The store keeps the enumerator's number, so renumbering an enumeration changes the meaning of
// what players have already saved.
template <typename E>
void WriteValue(std::string_view key, E value) {
    PlayerPrefs::SetInt(key, static_cast<std::int32_t>(value));
}

// A stored number outside the enumeration is kept as it is; the converters map it to 0.
template <typename E>
E ReadValue(std::string_view key) {
    return static_cast<E>(PlayerPrefs::GetInt(key, 0));
}

// For the counts of a game a number outside the enumeration would give a quiz of no questions
// or no answers, so it gives way to the first-start value (the store keeps it until a save).
template <typename E>
E ReadCount(std::string_view key, E last, E firstStart) {
    const std::int32_t stored = PlayerPrefs::GetInt(key, 0);
    // A missing key arrives as 0, which passes this test and gives the enumerator numbered 0, not
    // the first-start value.
    if (stored >= 0 && stored <= static_cast<std::int32_t>(last)) {
        return static_cast<E>(stored);
    }
    engine::Debug::LogWarning(engine::Format(
        "{0}: LoadSettings: stored {1} {2} is out of range; the first-start value {3} is used",
        PrefsManager::loggerClassName, key, stored, static_cast<std::int32_t>(firstStart)));
    return firstStart;
}

}  // namespace

PrefsManager& PrefsManager::Instance() {
    PrefsManager& prefs = GetOrCreate(std::string(OBJECT_NAME));
    // Repeated here so that the caller gets loaded settings even if Awake has not run yet; once
    // started, the call returns at once.
    prefs.StartUp();
    return prefs;
}

bool PrefsManager::IsDefaultMode() const {
    return PlayerPrefs::GetInt(KEY_DEFAULT_MODE, 0) == 0;
}

void PrefsManager::InitDefaultSettingsData() {
    if (isEnabledDebugLog) {
        engine::Debug::Log("InitDefaultSettingsData");
    }
    // Without this flag the next start would write the first-start values over the player's own.
    // KEY_STANDARD_RULES is not written here, so on a fresh store it reads as 0.
    PlayerPrefs::SetInt(KEY_DEFAULT_MODE, 1);
    WriteValue(KEY_LANGUAGE, FIRST_START_LANGUAGE);
    WriteValue(KEY_TIMER, FIRST_START_TIMER);
    WriteValue(KEY_QUESTIONS_NUMBER, FIRST_START_QUESTIONS_NUMBER);
    WriteValue(KEY_ANSWERS_NUMBER, FIRST_START_ANSWERS_NUMBER);
    WriteValue(KEY_QUESTION_TYPE, FIRST_START_QUESTION_TYPE);
    WriteValue(KEY_SOUND, FIRST_START_SOUND);
    PlayerPrefs::Save();
}

bool PrefsManager::LoadSettings() {
    if (isEnabledDebugLog) {
        engine::Debug::Log("LoadSettings succesful");
    }
    standardRules = ReadValue<PrefsValues::YesNoValue>(KEY_STANDARD_RULES);
    gameLanguage = ReadValue<GameLanguages>(KEY_LANGUAGE);
    timer = ReadValue<PrefsValues::Timer>(KEY_TIMER);
    questionsNumber = ReadCount(KEY_QUESTIONS_NUMBER, PrefsValues::QuestionsNumber::FIVE,
                                FIRST_START_QUESTIONS_NUMBER);
    answersNumber =
        ReadCount(KEY_ANSWERS_NUMBER, PrefsValues::AnswersNumber::SIX, FIRST_START_ANSWERS_NUMBER);
    questionType = ReadValue<PrefsValues::QuestionsType>(KEY_QUESTION_TYPE);
    sound = ReadValue<PrefsValues::YesNoValue>(KEY_SOUND);
    answerChoices = ReadValue<PrefsValues::AnswerChoices>(KEY_ANSWER_CHOICES);
    return false;
}

void PrefsManager::SaveSettings() {
    if (isEnabledDebugLog) {
        engine::Debug::Log("SaveSettings");
    }
    WriteValue(KEY_STANDARD_RULES, standardRules);
    WriteValue(KEY_LANGUAGE, gameLanguage);
    WriteValue(KEY_TIMER, timer);
    WriteValue(KEY_QUESTIONS_NUMBER, questionsNumber);
    WriteValue(KEY_ANSWERS_NUMBER, answersNumber);
    WriteValue(KEY_QUESTION_TYPE, questionType);
    WriteValue(KEY_SOUND, sound);
    // A player who never chose keeps the store of old, key for key.
    if (answerChoices != PrefsValues::AnswerChoices::ANY_PERSON ||
        PlayerPrefs::HasKey(KEY_ANSWER_CHOICES)) {
        WriteValue(KEY_ANSWER_CHOICES, answerChoices);
    }
    PlayerPrefs::Save();
}

bool PrefsManager::IsIphoneXRes() const {
    const int width = engine::Screen::width();
    // A zero-width screen (no window yet) reads as ratio 0 rather than dividing by zero.
    const float ratio =
        width > 0 ? static_cast<float>(engine::Screen::height()) / static_cast<float>(width) : 0.f;
    engine::Debug::Log(engine::Format("Found screen res: {0}", ratio));
    // A screen 1125 wide and 2436 high gives about 2.1653 and passes; 1080 by 1920 gives 1.78 and
    // does not. Turned sideways, the first gives 0.46 and fails.
    return ratio >= IPHONE_X_RATIO_HW;
}

void PrefsManager::Awake() {
    // An object that does not get the single-instance slot stops here: it neither reads nor writes
    // the store and keeps its built-in values.
    if (!ClaimSingleInstance(*this)) {
        return;
    }
    StartUp();
}

void PrefsManager::OnDestroy() {
    ReleaseSingleInstance(*this);
}

void PrefsManager::StartUp() {
    if (startedUp) {
        return;
    }
    // Set before the work, so a nested call during start-up would return instead of starting over.
    startedUp = true;
    // The first-start values must be in the store before LoadSettings reads it; otherwise a first
    // start would load 0 for the missing keys.
    if (IsDefaultMode()) {
        InitDefaultSettingsData();
    }
    LoadSettings();
}

}  // namespace Kestrova
