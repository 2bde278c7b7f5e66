#pragma once
// Quiz lists for the games whose persons are chosen before the game (GameVariant): from every
// active person, the given persons in their order, or a seeded draw of the day. Pure: the
// caller reads the persons (on the quiz worker) and passes them in.

#include <cstdint>
#include <span>
#include <vector>

#include "core/KSVPerson.h"
#include "core/KSVQuizEntry.h"
#include "core/SeededRandom.h"
#include "core/SimilarAnswers.h"

namespace Kestrova {

class FixedQuizDraw {
public:
    using PeopleList = std::vector<KSVPersonPtr>;

    // One entry per asked id found among everyone, in the order given: the asked person first
    // (isCorrectAnswer true), then answers - 1 others drawn with random - with similar (the
    // persons' traits) not empty, persons like the asked one (SimilarAnswers). Ids not among
    // everyone are left out; empty when everyone holds fewer than answers persons.
    static QuizList FromPersons(const PeopleList& everyone, std::span<const std::int32_t> askedIds,
                                std::int32_t answers, SeededRandom& random,
                                std::span<const SimilarAnswers::Traits> similar = {});

    // The daily game: questions distinct persons drawn from everyone (taken in id order, so
    // the order the database returns them in does not matter), each entry's kind drawn too,
    // and its answers already in the order they are shown (the board does not shuffle them).
    // The same seed and the same persons give the same list.
    static QuizList Daily(std::uint64_t seed, const PeopleList& everyone, std::int32_t questions,
                          std::int32_t answers);

    // Everyone present, in id order: a draw from it does not depend on the database's order.
    static PeopleList InIdOrder(const PeopleList& everyone);
};

}  // namespace Kestrova
