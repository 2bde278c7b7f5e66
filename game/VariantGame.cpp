/*
 * Sets the rules of each game variant and builds the function that later draws its questions.
 * ApplyRules writes the variant into the rules and overrides what it fixes. QuizSource then picks
 * a draw by variant and returns a closure holding copies of the settings it needs, so the people
 * list is read from the database when the closure runs, not when it is made. For a review the
 * closure also writes the persons' notes through a shared pointer, and NoteLine turns one such
 * note into text.
 */
#include "game/VariantGame.h"

#include <chrono>
#include <utility>
#include <vector>

#include "core/ChallengeDraw.h"
#include "core/FixedQuizDraw.h"
#include "core/KSVGameSceneSettings.h"
#include "core/KSVRulesSet.h"
#include "core/PrefsValuesMethods.h"
#include "core/TextLookup.h"
#include "database/SQLDatabaseManager.h"
#include "engine/platform/Debug.h"

namespace Kestrova {

namespace {

constexpr std::string_view NOTE_SEPARATOR = " · ";

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

void VariantGame::ApplyRules(KSVRulesSet& rules, GameVariant variant) {
    rules.variant = variant;
    if (variant == GameVariant::DAILY) {
        rules.timer = PrefsValues::Timer::THIRTY_SECONDS;
        rules.questionsNumber = PrefsValues::QuestionsNumber::TEN;
        rules.answersNumber = PrefsValues::AnswersNumber::FOUR;
        rules.questionType = PrefsValues::QuestionsType::MIXED;
    }
}

// The variant's own rules go in first, then the challenge's four values replace the timer,
// question count, answer count and question type. A CHALLENGE variant with no challenge set keeps
// whatever those four already were.
void VariantGame::ApplyRules(KSVRulesSet& rules, const KSVGameSceneSettings& settings) {
    ApplyRules(rules, settings.variant);
    if (settings.variant == GameVariant::CHALLENGE && settings.challenge) {
        rules.timer = settings.challenge->timer;
        rules.questionsNumber = settings.challenge->questions;
        rules.answersNumber = settings.challenge->answers;
        rules.questionType = settings.challenge->questionType;
    }
}

bool VariantGame::DrawsKindsAndOrder(GameVariant variant) {
    return variant == GameVariant::DAILY || variant == GameVariant::CHALLENGE;
}

SQLThreadHelper::QuizSource VariantGame::QuizSource(const KSVGameSceneSettings& settings,
                                                    std::shared_ptr<PersonNotes> notes) {
    SQLiter::SQLDatabaseManager* manager = SQLiter::SQLDatabaseManager::GetInstance();
    if (manager == nullptr) {
        engine::Debug::LogError("Kestrova.VariantGame: no quiz database for the game");
        // Without a manager the caller still gets a callable source, one that yields an empty
        // list.
        return [](const KSVRulesSet&) { return QuizList(); };
    }
    if (settings.variant == GameVariant::CHALLENGE && settings.challenge) {
        return [manager, challenge = settings.challenge](const KSVRulesSet&) {
            return ChallengeDraw::Questions(*challenge, manager->GetAllActivePeopleFromDbList());
        };
    }
    if (settings.variant == GameVariant::DAILY) {
        // The question count comes from the constant, but the answer count is read from the rules
        // given when the source runs, so ApplyRules must have set them first for the draw to
        // match.
        return [manager, seed = settings.seed](const KSVRulesSet& rules) {
            return FixedQuizDraw::Daily(seed, manager->GetAllActivePeopleFromDbList(),
                                        DAILY_QUESTIONS,
                                        AnswerNumberMethods::GetGameValue(rules.answersNumber));
        };
    }
    // Reached by every remaining case, including a challenge variant without its challenge. The
    // notes pointer may be null, and then no notes are read.
    return [manager, ids = settings.personIds, notes = std::move(notes)](const KSVRulesSet& rules) {
        if (notes) {
            *notes = manager->GetPersonNotes(ids);
        }
        // Seeded from the clock on each run, so reviewing the same persons again can bring
        // different wrong answers.
        SeededRandom random(ClockSeed());
        // Traits are queried only when the rules ask for similar persons; otherwise an empty list
        // goes to the draw.
        const std::vector<SimilarAnswers::Traits> similar =
            rules.answerChoices == PrefsValues::AnswerChoices::SIMILAR_PERSONS
                ? manager->GetPersonTraits()
                : std::vector<SimilarAnswers::Traits>();
        return FixedQuizDraw::FromPersons(manager->GetAllActivePeopleFromDbList(), ids,
                                          AnswerNumberMethods::GetGameValue(rules.answersNumber),
                                          random, similar);
    };
}

std::string VariantGame::NoteLine(const PersonNote& note) {
    std::string description = note.description;
    // A category id of 3 looks up "category_3". An unknown key gives an empty description, and the
    // line then falls back to the dates alone, without a separator.
    if (description.empty() && note.categoryId > 0) {
        description =
            TextLookup::GetLangStringWithDefault("category_" + std::to_string(note.categoryId), "");
    }
    if (note.dates.empty() || description.empty()) {
        return note.dates.empty() ? description : note.dates;
    }
    return note.dates + std::string(NOTE_SEPARATOR) + description;
}

}  // namespace Kestrova
