/*
 * Maps settings values to game quantities through tables positioned by enumerator value, and the
 * yes/no value to a displayed word through TextLookup.
 */
#include "core/PrefsValuesMethods.h"

#include "core/EnumTable.h"
#include "core/TextLookup.h"

namespace Kestrova {

namespace {

constexpr std::array<float, 4> TIMER_SECONDS = {10.0f, 30.0f, 60.0f, 90.0f};
// Parallel to QuestionsNumber: value 3 gives 35 and value 5 gives 5, so a new choice is appended
// here and to the enumeration together.
constexpr std::array<std::int32_t, 6> QUESTIONS_PER_GAME = {10, 15, 20, 35, 50, 5};
constexpr std::array<std::int32_t, 2> ANSWERS_PER_QUESTION = {4, 6};

}  // namespace

float TimerMethods::GetGameValue(PrefsValues::Timer timer) {
    return EntryOf(TIMER_SECONDS, timer);
}

std::int32_t QuestionsNumberMethods::GetGameValue(PrefsValues::QuestionsNumber questionsNumber) {
    return EntryOf(QUESTIONS_PER_GAME, questionsNumber);
}

std::int32_t AnswerNumberMethods::GetGameValue(PrefsValues::AnswersNumber answersNumber) {
    return EntryOf(ANSWERS_PER_QUESTION, answersNumber);
}

std::string YesNoMethods::GetTranslatedValue(PrefsValues::YesNoValue value) {
    switch (value) {
        case PrefsValues::YesNoValue::YES:
            return TextLookup::GetLangStringWithDefault("on", "On");
        case PrefsValues::YesNoValue::NO:
            return TextLookup::GetLangStringWithDefault("off", "Off");
    }
    // Reached when the stored number is neither 0 nor 1, for example 2. This text does not pass
    // through the translation lookup.
    return "undefined";
}

}  // namespace Kestrova
