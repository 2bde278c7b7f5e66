/*
 * Turns a question into multi-line log text: the quiz type's name, then one line per offered
 * person in list order.
 */
#include "core/KSVQuizEntry.h"

#include "core/EnumTable.h"

namespace Kestrova {

namespace {

constexpr NameTable<2> QUIZ_TYPE_NAMES = {"CHOOSE_PERSON_BY_TEXT", "CHOOSE_PERSON_BY_IMG"};

}  // namespace

std::string KSVQuizEntry::ToString() const {
    std::string text = "typeQuiz: ";
    text += Kestrova::ToString(typeQuiz);
    text += '\n';
    for (const auto& person : peopleList) {
        text += "person: ";
        // A null pointer still gets its line, with nothing between the label and the comma.
        text += person ? person->ToString() : std::string();
        text += ",\n";
    }
    return text;
}

std::string_view ToString(KSVQuizEntry::QuizType type) {
    return EntryOf(QUIZ_TYPE_NAMES, type);
}

}  // namespace Kestrova
