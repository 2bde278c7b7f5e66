/*
 * Turns a challenge into its list of questions, and a finished game into the challenge it hands
 * on. Both directions keep the draw, the seed and the asked persons together, since these alone
 * must rebuild the same list for the next player. The draws come from one seeded sequence, so
 * their number and order are part of the result: changing either changes the questions behind
 * links already shared.
 */
#include "core/ChallengeDraw.h"

#include <utility>

#include "core/KSVGameState.h"
#include "core/PrefsValuesMethods.h"
#include "core/ResultMarks.h"

namespace Kestrova {

QuizList ChallengeDraw::Questions(const Challenge& challenge,
                                  const FixedQuizDraw::PeopleList& everyone) {
    const std::int32_t answers = AnswerNumberMethods::GetGameValue(challenge.answers);
    // The count comes from the marks, one per question asked, and not from the questions rule.
    const auto questions = static_cast<std::int32_t>(challenge.marks.size());
    if (challenge.draw == Challenge::Draw::SEEDED) {
        return FixedQuizDraw::Daily(challenge.seed, everyone, questions, answers);
    }
    // In id order, as the daily draw takes them, so the database's order does not matter.
    const FixedQuizDraw::PeopleList sorted = FixedQuizDraw::InIdOrder(everyone);
    std::vector<std::int32_t> ids;
    for (const Challenge::Asked& asked : challenge.asked) {
        ids.push_back(asked.id);
    }
    // One generator serves both steps: first the wrong answers of all questions, then the place of
    // each right answer.
    SeededRandom random(challenge.seed);
    QuizList quizList = FixedQuizDraw::FromPersons(sorted, ids, answers, random);
    // FromPersons leaves out ids it does not find: match the kinds by the asked person.
    std::size_t next = 0;
    // With 5, 9 and 12 asked and 9 not found, the entry of 12 steps over 9 and takes the third
    // kind. Moving on after each match lets an id asked twice take its own kind each time.
    for (KSVQuizEntry& entry : quizList) {
        // The asked person is at the front only until the swap below, so the id must be read
        // first.
        const std::int32_t id = entry.peopleList.front()->id;
        while (next < challenge.asked.size() && challenge.asked[next].id != id) {
            ++next;
        }
        if (next < challenge.asked.size()) {
            entry.typeQuiz = challenge.asked[next++].kind;
        }
        const std::size_t at = static_cast<std::size_t>(random.Below(entry.peopleList.size()));
        std::swap(entry.peopleList[0], entry.peopleList[at]);
    }
    return quizList;
}

Challenge ChallengeDraw::FromGame(const KSVGameState& state, std::uint64_t freshSeed) {
    Challenge challenge;
    const KSVRulesSet& rules = state.rulesSet;
    challenge.timer = rules.timer;
    challenge.questions = rules.questionsNumber;
    challenge.answers = rules.answersNumber;
    challenge.questionType = rules.questionType;
    // A challenge that was answered passes on its own draw, so a chain of players keeps the same
    // questions; freshSeed serves free games only.
    if (state.challenge) {
        challenge.draw = state.challenge->draw;
        challenge.seed = state.challenge->seed;
        challenge.asked = state.challenge->asked;
    } else if (rules.variant == GameVariant::DAILY) {
        challenge.draw = Challenge::Draw::SEEDED;
        challenge.seed = state.drawSeed;
    } else {
        challenge.draw = Challenge::Draw::LISTED;
        challenge.seed = freshSeed;
        if (state.quizList) {
            for (const KSVQuizEntry& entry : *state.quizList) {
                for (const KSVPersonPtr& person : entry.peopleList) {
                    if (person && person->isCorrectAnswer) {
                        challenge.asked.push_back({person->id, entry.typeQuiz});
                    }
                }
            }
        }
    }
    challenge.points = state.pointsWithBonuses;
    // A listed challenge needs as many marks as asked persons, or ChallengeLink::Encode refuses
    // it.
    const std::size_t length = challenge.draw == Challenge::Draw::LISTED
                                   ? challenge.asked.size()
                                   : static_cast<std::size_t>(state.QuizLength());
    challenge.marks = AnswerMarks(state, length);
    return challenge;
}

}  // namespace Kestrova
