#pragma once
// Converters from settings values to game quantities. Stateless; a number outside an
// enumeration gives 0 (or the "undefined" text) instead of failing.

#include <cstdint>
#include <string>

#include "core/PrefsValues.h"

namespace Kestrova {

namespace TimerMethods {
// Seconds per question: 10, 30, 60, 90.
float GetGameValue(PrefsValues::Timer timer);
}  // namespace TimerMethods

namespace QuestionsNumberMethods {
// Questions per game: 10, 15, 20, 35, 50, 5 for values 0..5.
std::int32_t GetGameValue(PrefsValues::QuestionsNumber questionsNumber);
}  // namespace QuestionsNumberMethods

namespace AnswerNumberMethods {
// Answers per question: 4 or 6.
std::int32_t GetGameValue(PrefsValues::AnswersNumber answersNumber);
}  // namespace AnswerNumberMethods

namespace YesNoMethods {
// "On" / "Off" in the interface language (keys "on" / "off"); "undefined" otherwise.
std::string GetTranslatedValue(PrefsValues::YesNoValue value);
}  // namespace YesNoMethods

}  // namespace Kestrova
