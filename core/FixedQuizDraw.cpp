/*
 * Builds quiz lists from persons loaded beforehand, with every choice taken from a seeded
 * generator. Daily sorts the persons, draws who is asked and hands them to FromPersons, which adds
 * the wrong answers; Daily then draws each entry's kind and the place of its right answer.
 * FromPersons leaves the asked person in front, and its callers rely on that when they move the
 * answer. The order in which numbers are drawn decides the list, so an added, dropped or moved
 * draw changes the result for every seed.
 */
#include "core/FixedQuizDraw.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace Kestrova {

namespace {

// A person as offered in a question: the same data, marked as the answer or not.
KSVPersonPtr Offered(const KSVPerson& person, bool isCorrect) {
    // A new object each time, because the same person can be right in one question and wrong in
    // another.
    return std::make_shared<const KSVPerson>(person.id, person.name, person.image, person.website,
                                             person.gender, isCorrect);
}

// The first count of indexes 0..size-1 after a partial Fisher-Yates shuffle.
std::vector<std::size_t> DrawIndexes(std::size_t size, std::size_t count, SeededRandom& random) {
    // Takes one number per index drawn, not one per person. With size 5 and count 2, the numbers 3
    // and 0 first swap places 0 and 3, then leave place 1 alone, giving 3 and 1. No index comes
    // twice.
    std::vector<std::size_t> indexes(size);
    for (std::size_t i = 0; i < size; ++i) {
        indexes[i] = i;
    }
    count = std::min(count, size);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = i + static_cast<std::size_t>(random.Below(size - i));
        std::swap(indexes[i], indexes[j]);
    }
    indexes.resize(count);
    return indexes;
}

// FromPersons with the wrong answers of SimilarAnswers, from the persons of everyone whose
// traits are known.
QuizList SimilarFromPersons(const FixedQuizDraw::PeopleList& everyone,
                            std::span<const std::int32_t> askedIds, std::int32_t answers,
                            SeededRandom& random, std::span<const SimilarAnswers::Traits> similar) {
    std::unordered_map<std::int32_t, KSVPersonPtr> byId;
    for (const KSVPersonPtr& person : everyone) {
        if (person) {
            byId.emplace(person->id, person);
        }
    }
    std::vector<SimilarAnswers::Traits> pool;
    // Traits of persons not among everyone are dropped, so that wrong answers come from persons
    // byId holds; the at() below throws for an id it lacks.
    for (const SimilarAnswers::Traits& traits : similar) {
        if (byId.contains(traits.id)) {
            pool.push_back(traits);
        }
    }
    SimilarAnswers answersLike(pool);
    std::vector<std::int32_t> wrong;
    QuizList quizList;
    for (const std::int32_t id : askedIds) {
        const auto asked = byId.find(id);
        if (asked == byId.end()) {
            continue;
        }
        answersLike.Pick(answersLike.TraitsOf(id), static_cast<std::size_t>(answers - 1), random,
                         wrong);
        // A question that cannot get its full number of wrong answers is left out, so the list can
        // be shorter than askedIds.
        if (wrong.size() != static_cast<std::size_t>(answers - 1)) {
            continue;
        }
        KSVQuizEntry entry;
        entry.peopleList.push_back(Offered(*asked->second, true));
        for (const std::int32_t other : wrong) {
            entry.peopleList.push_back(Offered(*byId.at(other), false));
        }
        quizList.push_back(std::move(entry));
    }
    return quizList;
}

}  // namespace

QuizList FixedQuizDraw::FromPersons(const PeopleList& everyone,
                                    std::span<const std::int32_t> askedIds, std::int32_t answers,
                                    SeededRandom& random,
                                    std::span<const SimilarAnswers::Traits> similar) {
    QuizList quizList;
    // A question needs a right answer and at least one wrong one, and enough persons to fill it.
    if (answers < 2 || static_cast<std::int32_t>(everyone.size()) < answers) {
        return quizList;
    }
    if (!similar.empty()) {
        return SimilarFromPersons(everyone, askedIds, answers, random, similar);
    }
    for (const std::int32_t id : askedIds) {
        const auto asked = std::find_if(everyone.begin(), everyone.end(),
                                        [id](const KSVPersonPtr& p) { return p && p->id == id; });
        // Skipped before anything is drawn for it, so a missing person also changes the wrong
        // answers of the questions after it.
        if (asked == everyone.end()) {
            continue;
        }
        // Leaving out the asked id keeps the right answer from also appearing as a wrong one.
        PeopleList others;
        for (const KSVPersonPtr& person : everyone) {
            if (person && person->id != id) {
                others.push_back(person);
            }
        }
        KSVQuizEntry entry;
        entry.peopleList.push_back(Offered(**asked, true));
        for (const std::size_t index :
             DrawIndexes(others.size(), static_cast<std::size_t>(answers - 1), random)) {
            entry.peopleList.push_back(Offered(*others[index], false));
        }
        quizList.push_back(std::move(entry));
    }
    return quizList;
}

QuizList FixedQuizDraw::Daily(std::uint64_t seed, const PeopleList& everyone,
                              std::int32_t questions, std::int32_t answers) {
    const PeopleList sorted = InIdOrder(everyone);
    SeededRandom random(seed);
    std::vector<std::int32_t> ids;
    // A negative count becomes 0 here; cast directly it would turn into a huge number and draw
    // everyone. A count above the number of persons gives one question per person.
    for (const std::size_t index :
         DrawIndexes(sorted.size(), static_cast<std::size_t>(std::max(questions, 0)), random)) {
        ids.push_back(sorted[index]->id);
    }
    // The wrong answers of all questions are drawn before the first kind and place.
    QuizList quizList = FromPersons(sorted, ids, answers, random);
    for (KSVQuizEntry& entry : quizList) {
        entry.typeQuiz = random.Below(2) == 0 ? KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT
                                              : KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG;
        // Where the answer stands among the others, seeded like the rest.
        const std::size_t at = static_cast<std::size_t>(random.Below(entry.peopleList.size()));
        // Place 0 can be drawn too, and then the answer stays in front.
        std::swap(entry.peopleList[0], entry.peopleList[at]);
    }
    return quizList;
}

FixedQuizDraw::PeopleList FixedQuizDraw::InIdOrder(const PeopleList& everyone) {
    PeopleList sorted;
    // Empty pointers go first, because the comparison below reads the id of both sides.
    for (const KSVPersonPtr& person : everyone) {
        if (person) {
            sorted.push_back(person);
        }
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const KSVPersonPtr& a, const KSVPersonPtr& b) { return a->id < b->id; });
    return sorted;
}

}  // namespace Kestrova
