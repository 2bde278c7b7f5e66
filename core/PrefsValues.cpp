/*
 * Turns settings enumerators into their names by using the numeric value as the position in a
 * constant table. Each table must therefore list its names in the order of the enumerator values,
 * not in order of size.
 */
#include "core/PrefsValues.h"

#include "core/EnumTable.h"

namespace Kestrova::PrefsValues {

namespace {

constexpr NameTable<2> YES_NO_NAMES = {"NO", "YES"};
constexpr NameTable<4> TIMER_NAMES = {"TEN_SECONDS", "THIRTY_SECONDS", "SIXTY_SECONDS",
                                      "NINETY_SECONDS"};
// FIVE stands last because its value is 5: a stored 3 reads THIRTY_FIVE and a stored 5 reads FIVE.
// Sorting the names by size would mislabel settings already stored.
constexpr NameTable<6> QUESTIONS_NUMBER_NAMES = {"TEN",         "FIFTEEN", "TWENTY",
                                                 "THIRTY_FIVE", "FIFTY",   "FIVE"};
constexpr NameTable<2> ANSWERS_NUMBER_NAMES = {"FOUR", "SIX"};
constexpr NameTable<3> QUESTIONS_TYPE_NAMES = {"TEXT", "IMAGES", "MIXED"};

}  // namespace

std::string_view ToString(YesNoValue value) {
    return EntryOf(YES_NO_NAMES, value);
}
std::string_view ToString(Timer value) {
    return EntryOf(TIMER_NAMES, value);
}
std::string_view ToString(QuestionsNumber value) {
    return EntryOf(QUESTIONS_NUMBER_NAMES, value);
}
std::string_view ToString(AnswersNumber value) {
    return EntryOf(ANSWERS_NUMBER_NAMES, value);
}
std::string_view ToString(QuestionsType value) {
    return EntryOf(QUESTIONS_TYPE_NAMES, value);
}

}  // namespace Kestrova::PrefsValues
