#pragma once
// One question: the persons offered and how the question is asked. As drawn from the database
// the correct person comes first; the answer board shuffles peopleList before showing it.
// Entries travel in a quiz list that is built on a worker thread and then moved, whole, to the
// main thread; they are movable, not copyable.

#include <string>
#include <string_view>
#include <vector>

#include "core/KSVPerson.h"

namespace Kestrova {

class KSVQuizEntry {
public:
    enum class QuizType : std::int32_t {
        CHOOSE_PERSON_BY_TEXT = 0,  // portrait shown, names to choose from
        CHOOSE_PERSON_BY_IMG = 1,   // name shown, portraits to choose from
    };

    KSVQuizEntry() = default;
    KSVQuizEntry(const KSVQuizEntry&) = delete;
    KSVQuizEntry& operator=(const KSVQuizEntry&) = delete;
    KSVQuizEntry(KSVQuizEntry&&) = default;
    KSVQuizEntry& operator=(KSVQuizEntry&&) = default;

    // Log text: "typeQuiz: NAME\n" then "person: <person text>,\n" per person.
    std::string ToString() const;

    std::vector<KSVPersonPtr> peopleList;  // exactly one isCorrectAnswer
    QuizType typeQuiz = QuizType::CHOOSE_PERSON_BY_TEXT;
};

std::string_view ToString(KSVQuizEntry::QuizType type);

using QuizList = std::vector<KSVQuizEntry>;

}  // namespace Kestrova
