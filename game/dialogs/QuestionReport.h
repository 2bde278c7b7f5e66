#pragma once
// What a player's report of a wrong question records: the person asked, how the question was
// asked, the answers on the board in the board's order (not one a hint took away) and the one
// chosen. The recorder adds
// the game's language. Built on the main thread when the round-over dialog comes up.

#include <cstdint>
#include <string>
#include <vector>

#include "core/KSVQuizEntry.h"

namespace Kestrova {
class KSVGameState;
class KSVQuizSolution;
}  // namespace Kestrova

namespace Kestrova::Dialogs {

struct QuestionReport {
    struct Person {
        std::int32_t id = -1;  // -1: none (no answer given, no person on the board)
        std::string name;
        bool operator==(const Person&) const = default;
    };

    Person asked;
    KSVQuizEntry::QuizType kind = KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT;
    std::vector<Person> shown;
    Person answered;
    std::string language;  // the game language's code ("de", "zh-rCN"); set by the recorder

    bool operator==(const QuestionReport&) const = default;
};

// The report of the question just scored: `solution` and the game state's current entry.
QuestionReport MakeQuestionReport(const KSVQuizSolution& solution, const KSVGameState& state);

}  // namespace Kestrova::Dialogs
