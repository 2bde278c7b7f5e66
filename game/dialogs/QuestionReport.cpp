#include "game/dialogs/QuestionReport.h"

#include <unordered_set>

#include "core/KSVGameState.h"
#include "core/KSVQuizSolution.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Kestrova::Dialogs {

namespace {

QuestionReport::Person PersonOf(const KSVPersonPtr& person) {
    return person ? QuestionReport::Person{person->id, person->name} : QuestionReport::Person{};
}

}  // namespace

QuestionReport MakeQuestionReport(const KSVQuizSolution& solution, const KSVGameState& state) {
    QuestionReport report;
    report.asked = PersonOf(solution.correctPerson);
    report.answered = PersonOf(solution.userAnswerPerson);
    // The entry stays current until the next question starts, so it is the one just scored.
    if (const KSVQuizEntry* entry = state.GetCurrentQuizEntry()) {
        report.kind = entry->typeQuiz;
        // A hint hides an answer's control: the player never saw that one among the answers.
        std::unordered_set<const KSVPerson*> removed;
        if (state.currentEntryQuizDict) {
            for (const auto& [toggle, person] : *state.currentEntryQuizDict) {
                if (toggle != nullptr && !toggle->gameObject().activeSelf()) {
                    removed.insert(person.get());
                }
            }
        }
        for (const KSVPersonPtr& person : entry->peopleList) {
            if (removed.count(person.get()) == 0) {
                report.shown.push_back(PersonOf(person));
            }
        }
    }
    return report;
}

}  // namespace Kestrova::Dialogs
