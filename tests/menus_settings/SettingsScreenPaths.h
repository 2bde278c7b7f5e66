/*
 * Compile-time strings with which a test taps a control or reads a text in the settings scene.
 * Every path starts with one canvas prefix, supplied by a macro that is undefined again at the end
 * so that it does not reach the files including this header. A counter is addressed by its two
 * buttons and the value text they change, while a toggle group is an array indexed by the number
 * the store keeps. The label table reuses the same prefix.
 */
#pragma once
// Where the settings screen's controls are, by object path, and the key each label shows.

#include <string_view>
#include <utility>

namespace Kestrova::settings_paths {

// A macro rather than a constant, because only adjacent string literals are joined at compile
// time: with "SaveButton" it gives "SettingsScene/SettingsCanvas/SaveButton". The slash belongs to
// the prefix, so the rest starts without one.
#define SETTINGS_CANVAS "SettingsScene/SettingsCanvas/"
inline constexpr const char* TITLE = SETTINGS_CANVAS "TopBar/Row/Title";
inline constexpr const char* BACK_BUTTON = SETTINGS_CANVAS "TopBar/Row/LeadingButton";
inline constexpr const char* LANGUAGE_PLUS = SETTINGS_CANVAS "LanguageCounter/PlusButton";
inline constexpr const char* LANGUAGE_MINUS = SETTINGS_CANVAS "LanguageCounter/MinusButton";
inline constexpr const char* LANGUAGE_VALUE = SETTINGS_CANVAS "LanguageCounter/Value";
inline constexpr const char* SOUND_TOGGLE = SETTINGS_CANVAS "SoundToggle";
inline constexpr const char* TIMER_PLUS = SETTINGS_CANVAS "TimerCounter/PlusButton";
inline constexpr const char* TIMER_MINUS = SETTINGS_CANVAS "TimerCounter/MinusButton";
inline constexpr const char* TIMER_VALUE = SETTINGS_CANVAS "TimerCounter/Value";
inline constexpr const char* QUESTIONS_PLUS = SETTINGS_CANVAS "QuestionsCounter/PlusButton";
inline constexpr const char* QUESTIONS_MINUS = SETTINGS_CANVAS "QuestionsCounter/MinusButton";
inline constexpr const char* QUESTIONS_VALUE = SETTINGS_CANVAS "QuestionsCounter/Value";
inline constexpr const char* ANSWERS_PLUS = SETTINGS_CANVAS "AnswersCounter/PlusButton";
inline constexpr const char* ANSWERS_MINUS = SETTINGS_CANVAS "AnswersCounter/MinusButton";
inline constexpr const char* ANSWERS_VALUE = SETTINGS_CANVAS "AnswersCounter/Value";
// The order is a rule: indexes 0, 1 and 2 are the stored question types, and the tests compare the
// index of the lit toggle with that number.
inline constexpr const char* TYPE_TOGGLES[] = {SETTINGS_CANVAS "QuestionTypePanel/TextToggle",
                                               SETTINGS_CANVAS "QuestionTypePanel/ImagesToggle",
                                               SETTINGS_CANVAS "QuestionTypePanel/MixedToggle"};
// Index 1, similar persons, is what the store holds as 1 after saving.
inline constexpr const char* ANSWER_CHOICE_TOGGLES[] = {
    SETTINGS_CANVAS "AnswerChoicesPanel/AnyPersonToggle",
    SETTINGS_CANVAS "AnswerChoicesPanel/SimilarPersonsToggle"};
inline constexpr const char* PRIVACY_BUTTON = SETTINGS_CANVAS "PrivacyButton";
inline constexpr const char* SAVE_BUTTON = SETTINGS_CANVAS "SaveButton";

// The keys cannot be derived from the paths: the save button's label, for one, uses "ok".
inline constexpr std::pair<const char*, std::string_view> LABEL_KEYS[] = {
    {TITLE, "settings"},
    {SETTINGS_CANVAS "LanguageCounter/Label", "lang_settings"},
    {SETTINGS_CANVAS "SoundToggle/Label", "sound_settings"},
    {SETTINGS_CANVAS "RulesCaption", "game_settings"},
    {SETTINGS_CANVAS "TimerCounter/Label", "timer_settings"},
    {SETTINGS_CANVAS "QuestionsCounter/Label", "questions_settings"},
    {SETTINGS_CANVAS "AnswersCounter/Label", "answers_settings"},
    {SETTINGS_CANVAS "QuestionTypeCaption", "questionsType_settings"},
    {SETTINGS_CANVAS "QuestionTypePanel/TextToggle/Label", "questionsTypeText_settings"},
    {SETTINGS_CANVAS "QuestionTypePanel/ImagesToggle/Label", "questionsTypeImages_settings"},
    {SETTINGS_CANVAS "QuestionTypePanel/MixedToggle/Label", "questionsTypeMixed_settings"},
    {SETTINGS_CANVAS "AnswerChoicesCaption", "answer_choices"},
    {SETTINGS_CANVAS "AnswerChoicesPanel/AnyPersonToggle/Label", "answer_choices_any"},
    {SETTINGS_CANVAS "AnswerChoicesPanel/SimilarPersonsToggle/Label", "answer_choices_similar"},
    {SETTINGS_CANVAS "PrivacyButton/Label", "privatePolicyTitle"},
    {SETTINGS_CANVAS "SaveButton/Label", "ok"},
};
#undef SETTINGS_CANVAS

}  // namespace Kestrova::settings_paths
