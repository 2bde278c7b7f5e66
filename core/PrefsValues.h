#pragma once
// The player's settings values. Each is stored in the preference store as its integer value and
// turned into a game quantity by the converters of PrefsValuesMethods.h. A stored number outside
// an enumeration is kept as it is; the converters map it to 0 and ToString to an empty name.

#include <cstdint>
#include <string_view>

namespace Kestrova::PrefsValues {

enum class YesNoValue : std::int32_t { NO = 0, YES = 1 };

enum class Timer : std::int32_t {
    TEN_SECONDS = 0,
    THIRTY_SECONDS = 1,
    SIXTY_SECONDS = 2,
    NINETY_SECONDS = 3,
};

// FIVE was added last, so it has the highest value.
enum class QuestionsNumber : std::int32_t {
    TEN = 0,
    FIFTEEN = 1,
    TWENTY = 2,
    THIRTY_FIVE = 3,
    FIFTY = 4,
    FIVE = 5,
};

enum class AnswersNumber : std::int32_t { FOUR = 0, SIX = 1 };

enum class QuestionsType : std::int32_t { TEXT = 0, IMAGES = 1, MIXED = 2 };

// How a question's wrong answers are drawn: from every active person, or persons like the
// asked one first (same sex, nearest era). Any other stored number draws as ANY_PERSON.
enum class AnswerChoices : std::int32_t { ANY_PERSON = 0, SIMILAR_PERSONS = 1 };

std::string_view ToString(YesNoValue value);
std::string_view ToString(Timer value);
std::string_view ToString(QuestionsNumber value);
std::string_view ToString(AnswersNumber value);
std::string_view ToString(QuestionsType value);

}  // namespace Kestrova::PrefsValues
