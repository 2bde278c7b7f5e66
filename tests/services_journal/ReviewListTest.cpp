/*
 * Checks, from a table of in-memory journals, which persons ReviewList::MissedPersons returns and
 * in what order. Games are listed newest first, but the answers inside a game run oldest first, so
 * the last answer of the first game is the latest one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "services/journal/ReviewList.h"

namespace Kestrova {
namespace {

using Game = GameJournal::Game;
using Answer = GameJournal::Answer;

Answer Right(std::int32_t id) {
    return {id, id, 1.f, 0};
}
Answer Wrong(std::int32_t id) {
    // An answer is wrong when it is not the person's own id; adding 100 also keeps it apart from
    // the ids 1 to 5 used below.
    return {id, id + 100, 1.f, 0};
}
Answer Open(std::int32_t id) {
    return {id, -1, 1.f, 0};
}

TEST(ReviewListTest, TheLatestAnswerOfEachPersonDecidesNewestMissFirst) {
    const struct {
        const char* name;
        std::vector<Game> games;  // newest first
        // The cut comes after the ordering: of the misses 3, 2, 1, 5, 4 a maximum of 4 drops the
        // oldest, 4.
        std::size_t max;
        std::vector<std::int32_t> expected;
    } cases[] = {
        {"wrong and unanswered both count, the last asked first",
         {{.answers = {Wrong(1), Open(2), Right(3), Wrong(4)}}},
         10,
         {4, 2, 1}},
        {"answered right since: left out",
         {{.answers = {Right(1), Wrong(5)}}, {.answers = {Wrong(1), Wrong(2)}}},
         10,
         {5, 2}},
        {"missed since a right answer: back in",
         {{.answers = {Open(1)}}, {.answers = {Right(1), Wrong(2)}}},
         10,
         {1, 2}},
        {"asked twice in one game: the later answer",
         {{.answers = {Wrong(1), Right(1), Right(2), Wrong(2)}}},
         10,
         {2}},
        {"no more than the maximum",
         {{.answers = {Wrong(1), Wrong(2), Wrong(3)}}, {.answers = {Wrong(4), Wrong(5)}}},
         4,
         {3, 2, 1, 5}},
        {"no journal", {}, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReviewList::MissedPersons(c.games, {}, c.max), c.expected);
    }
}

}  // namespace
}  // namespace Kestrova
