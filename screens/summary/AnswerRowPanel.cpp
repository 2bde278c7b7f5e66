/*
 * Fills one reusable row of the answer details from a quiz solution, or from nothing when the
 * question was never reached. UpdateAnswerRow reduces both cases to one pointer, null for never
 * reached, and passes it on to the person part and the verdict part. Each call sets the texts,
 * visibility and tap action again, so nothing of the previous page's question stays behind.
 * Widgets that are not set are skipped.
 */
#include "screens/summary/AnswerRowPanel.h"

#include "core/TextLookup.h"
#include "database/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Kestrova {

namespace {

constexpr std::string_view UNKNOWN = "?";

void SetText(engine::Text* label, std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
}

void SetShown(engine::Text* label, bool shown) {
    if (label != nullptr) {
        label->gameObject().SetActive(shown);
    }
}

std::string Verdict(std::string_view key, std::string_view defaultText) {
    return TextLookup::GetLangStringWithDefault(key, defaultText);
}

}  // namespace

void AnswerRowPanel::UpdateAnswerRow(int questionNumber, const KSVQuizSolution* quizSolution,
                                     bool showPerson) {
    SetText(counterText, engine::Format("{0}.", questionNumber));
    if (personButton != nullptr) {
        // Rows are reused from page to page; without this a tap would also open the pages of
        // persons shown here earlier.
        personButton->onClick().RemoveAllListeners();
    }
    // A row asked to show a person without a solution has nothing to show: a question never
    // reached.
    const KSVQuizSolution* solution = showPerson ? quizSolution : nullptr;
    if (solution != nullptr) {
        ShowPerson(*solution);
    } else {
        if (personImage != nullptr) {
            personImage->SetSprite({});
            personImage->SetEnabled(false);
        }
        ShowUnknownPerson();
    }
    ShowVerdict(solution);
}

// Picture and name are handled separately. Without a picture the row falls back to "?" even if the
// person is known, and without a person the picture stays but the name is "?". In both cases the
// button gets no listener.
void AnswerRowPanel::ShowPerson(const KSVQuizSolution& solution) {
    const engine::Sprite picture =
        solution.correctSprite ? *solution.correctSprite : engine::Sprite{};
    if (personImage != nullptr) {
        personImage->SetSprite(picture);
        personImage->SetEnabled(!picture.IsEmpty());
    }
    if (picture.IsEmpty() || !solution.correctPerson) {
        ShowUnknownPerson();
        return;
    }
    const KSVPerson& person = *solution.correctPerson;
    SetText(personNameText, person.name);
    SetShown(questionMarkText, false);
    // No page stays no page: a bare "https://" would open nothing useful.
    if (personButton != nullptr && !person.website.empty()) {
        // The address is worked out now and held by the listener itself, so a later tap does not
        // depend on the solution still existing.
        personButton->onClick().AddListener(
            [url = ResourceManager::ValidateWebsite(person.website)] {
                engine::Application::OpenURL(url);
            });
    }
}

void AnswerRowPanel::ShowUnknownPerson() {
    SetText(personNameText, std::string(UNKNOWN));
    SetText(questionMarkText, std::string(UNKNOWN));
    SetShown(questionMarkText, true);
}

void AnswerRowPanel::ShowVerdict(const KSVQuizSolution* solution) {
    // The three texts are looked up on each fill, so they follow the current language; below,
    // exactly one of them is shown.
    SetText(userAnswerCorrectText, Verdict("correct", "Correct"));
    SetText(userAnswerInCorrectText, Verdict("incorrect", "Incorrect"));
    SetText(userAnswerUndiscoveredText, Verdict("undiscovered", "Undiscovered"));
    if (solution == nullptr) {
        SetShown(userAnswerCorrectText, false);
        SetShown(userAnswerInCorrectText, false);
        SetShown(userAnswerUndiscoveredText, true);
        SetText(answerPoints, "0");
        return;
    }
    // A solution without a chosen person counts as incorrect; "undiscovered" is kept for questions
    // that have no solution at all.
    const bool right = solution->userAnswerPerson && solution->userAnswerPerson->isCorrectAnswer;
    SetShown(userAnswerCorrectText, right);
    SetShown(userAnswerInCorrectText, !right);
    SetShown(userAnswerUndiscoveredText, false);
    SetText(answerPoints, engine::Format("{0}", solution->points));
}

}  // namespace Kestrova
