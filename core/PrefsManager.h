#pragma once
// The player's settings: kept in memory, stored as integers in the preference store. One
// long-lived instance that survives scene changes and creates itself on first use (Instance).
// Creating the first instance writes the first-start values when the store has none yet and
// then loads the stored settings, so afterwards memory equals the store. The setters change
// memory only; SaveSettings writes everything and flushes.

#include <string_view>

#include "core/GameLanguages.h"
#include "core/PrefsValues.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace Kestrova {

class PrefsManager : public engine::Component, public engine::SingleInstance<PrefsManager> {
public:
    static constexpr float IPHONE_X_RATIO_HW = 2.165f;
    static constexpr std::string_view OBJECT_NAME = "PrefsManager";
    static constexpr std::string_view loggerClassName = "Kestrova.PrefsManager";

    static constexpr std::string_view KEY_DEFAULT_MODE = "defaultMode";
    static constexpr std::string_view KEY_STANDARD_RULES = "standardRules";
    static constexpr std::string_view KEY_LANGUAGE = "language";
    static constexpr std::string_view KEY_TIMER = "timer";
    static constexpr std::string_view KEY_QUESTIONS_NUMBER = "questionsNumber";
    static constexpr std::string_view KEY_ANSWERS_NUMBER = "answersNumber";
    static constexpr std::string_view KEY_QUESTION_TYPE = "questionType";
    static constexpr std::string_view KEY_SOUND = "sound";
    // Written only once the player chose similar persons: a missing key reads as ANY_PERSON,
    // the draw of old.
    static constexpr std::string_view KEY_ANSWER_CHOICES = "answerChoices";

    // The single instance; a new object "PrefsManager" carrying it when there is none.
    static PrefsManager& Instance();

    // True while "defaultMode" is 0 or missing: the first-start values were never written.
    bool IsDefaultMode() const;
    // Writes "defaultMode" = 1 and the first-start values, then flushes.
    void InitDefaultSettingsData();
    // Reads every setting from the store (missing keys read as 0). A number of questions or
    // answers outside its enumeration reads as its first-start value, with a warning. Always
    // returns false.
    bool LoadSettings();
    // Writes every setting to the store, then flushes.
    void SaveSettings();
    // Whether the screen is at least IPHONE_X_RATIO_HW times as tall as it is wide.
    bool IsIphoneXRes() const;

    GameLanguages GameLanguage() const { return gameLanguage; }
    void SetGameLanguage(GameLanguages value) { gameLanguage = value; }
    PrefsValues::Timer Timer() const { return timer; }
    void SetTimer(PrefsValues::Timer value) { timer = value; }
    PrefsValues::QuestionsNumber QuestionsNumber() const { return questionsNumber; }
    void SetQuestionsNumber(PrefsValues::QuestionsNumber value) { questionsNumber = value; }
    PrefsValues::AnswersNumber AnswersNumber() const { return answersNumber; }
    void SetAnswersNumber(PrefsValues::AnswersNumber value) { answersNumber = value; }
    PrefsValues::QuestionsType QuestionType() const { return questionType; }
    void SetQuestionType(PrefsValues::QuestionsType value) { questionType = value; }
    PrefsValues::YesNoValue Sound() const { return sound; }
    void SetSound(PrefsValues::YesNoValue value) { sound = value; }
    PrefsValues::AnswerChoices AnswerChoices() const { return answerChoices; }
    void SetAnswerChoices(PrefsValues::AnswerChoices value) { answerChoices = value; }
    PrefsValues::YesNoValue StandardRules() const { return standardRules; }
    void SetStandardRules(PrefsValues::YesNoValue value) { standardRules = value; }

    bool isEnabledDebugLog = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The start-up of a new single instance; runs once, whether Awake or Instance comes first.
    void StartUp();

    bool startedUp = false;
    GameLanguages gameLanguage = GameLanguages::AUTO;
    PrefsValues::Timer timer = PrefsValues::Timer::TEN_SECONDS;
    PrefsValues::QuestionsNumber questionsNumber = PrefsValues::QuestionsNumber::TEN;
    PrefsValues::AnswersNumber answersNumber = PrefsValues::AnswersNumber::FOUR;
    PrefsValues::QuestionsType questionType = PrefsValues::QuestionsType::TEXT;
    PrefsValues::YesNoValue sound = PrefsValues::YesNoValue::NO;
    PrefsValues::YesNoValue standardRules = PrefsValues::YesNoValue::NO;
    PrefsValues::AnswerChoices answerChoices = PrefsValues::AnswerChoices::ANY_PERSON;
};

}  // namespace Kestrova
