#include "game/dialogs/QuestionReport.h"

#include "core/KSVGameState.h"
#include "core/KSVQuizSolution.h"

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
        for (const KSVPersonPtr& person : entry->peopleList) {
            report.shown.push_back(PersonOf(person));
        }
    }
    return report;
}

}  // namespace Kestrova::Dialogs
