// The seeded generator and the draws of review and daily games: the same seed gives the same
// numbers everywhere, the daily list depends on the seed and the persons only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/FixedQuizDraw.h"
#include "core/SeededRandom.h"

namespace Kestrova {
namespace {

FixedQuizDraw::PeopleList People(std::int32_t count) {
    FixedQuizDraw::PeopleList people;
    for (std::int32_t id = 1; id <= count; ++id) {
        people.push_back(std::make_shared<const KSVPerson>(id, "P" + std::to_string(id), nullptr,
                                                           "", "male", true));
    }
    return people;
}

struct Drawn {
    std::int32_t asked;
    std::vector<std::int32_t> shown;
    KSVQuizEntry::QuizType type;
    bool operator==(const Drawn&) const = default;
};

std::vector<Drawn> Describe(const QuizList& list) {
    std::vector<Drawn> drawn;
    for (const KSVQuizEntry& entry : list) {
        Drawn d{-1, {}, entry.typeQuiz};
        for (const KSVPersonPtr& person : entry.peopleList) {
            d.shown.push_back(person->id);
            if (person->isCorrectAnswer) {
                d.asked = person->id;
            }
        }
        drawn.push_back(d);
    }
    return drawn;
}

// The generator's published first outputs (SplitMix64 from state 0), which any other standard
// library would give too.
TEST(SeededRandomTest, GivesTheSameNumbersForASeedOnEveryBuild) {
    SeededRandom random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(random.Next(), 0x06C45D188009454Full);
    EXPECT_EQ(SeededRandom::SeedOf(""), 0xCBF29CE484222325ull);  // FNV-1a offset basis
    EXPECT_EQ(SeededRandom::SeedOf("a"), 0xAF63DC4C8601EC8Cull);
    EXPECT_NE(SeededRandom::SeedOf("2026-12-24"), SeededRandom::SeedOf("2026-12-25"));
}

TEST(SeededRandomTest, BelowStaysInRangeAndReachesEveryValue) {
    SeededRandom random(7);
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 600; ++i) {
        const std::uint64_t value = random.Below(6);
        ASSERT_LT(value, 6u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(random.Below(0), 0u);
    EXPECT_EQ(random.Below(1), 0u);
}

TEST(FixedQuizDrawTest, TheDailyListDependsOnTheSeedAndThePersonsOnly) {
    const FixedQuizDraw::PeopleList people = People(40);
    FixedQuizDraw::PeopleList reversed(people.rbegin(), people.rend());
    const std::vector<Drawn> first = Describe(FixedQuizDraw::Daily(99, people, 10, 4));
    // Another order from the database draws the same.
    EXPECT_EQ(Describe(FixedQuizDraw::Daily(99, reversed, 10, 4)), first);
    EXPECT_NE(Describe(FixedQuizDraw::Daily(100, people, 10, 4)), first);

    ASSERT_EQ(first.size(), 10u);
    std::set<std::int32_t> asked;
    std::set<KSVQuizEntry::QuizType> kinds;
    std::set<std::size_t> answerPlaces;
    for (const Drawn& entry : first) {
        asked.insert(entry.asked);
        kinds.insert(entry.type);
        ASSERT_EQ(entry.shown.size(), 4u);
        EXPECT_EQ(std::set<std::int32_t>(entry.shown.begin(), entry.shown.end()).size(), 4u);
        answerPlaces.insert(static_cast<std::size_t>(
            std::find(entry.shown.begin(), entry.shown.end(), entry.asked) - entry.shown.begin()));
    }
    EXPECT_EQ(asked.size(), 10u) << "a person asked twice";
    EXPECT_EQ(kinds.size(), 2u) << "names and portraits both drawn";
    EXPECT_GT(answerPlaces.size(), 1u) << "the answer always at one place";
}

TEST(FixedQuizDrawTest, AReviewAsksTheGivenPersonsInTheirOrder) {
    const FixedQuizDraw::PeopleList people = People(12);
    SeededRandom random(3);
    const std::vector<std::int32_t> ids{7, 2, 99, 11, 2};
    const std::vector<Drawn> drawn = Describe(FixedQuizDraw::FromPersons(people, ids, 6, random));
    std::vector<std::int32_t> asked;
    for (const Drawn& entry : drawn) {
        asked.push_back(entry.asked);
        EXPECT_EQ(entry.shown.front(), entry.asked) << "the answer first, as the database gives";
        EXPECT_EQ(std::set<std::int32_t>(entry.shown.begin(), entry.shown.end()).size(), 6u);
    }
    EXPECT_EQ(asked, (std::vector<std::int32_t>{7, 2, 11, 2}));  // 99 is not in play

    // Too few persons for the answers: nothing rather than a short question.
    EXPECT_TRUE(FixedQuizDraw::FromPersons(People(3), ids, 4, random).empty());
    EXPECT_TRUE(FixedQuizDraw::Daily(1, People(3), 10, 4).empty());
}

// With the persons' traits a review offers persons like the asked one: here every even id is a
// woman, so each question shows only women or only men.
TEST(FixedQuizDrawTest, AReviewWithTraitsOffersPersonsOfTheAskedOnesSex) {
    const FixedQuizDraw::PeopleList people = People(12);
    std::vector<SimilarAnswers::Traits> traits;
    for (std::int32_t id = 1; id <= 12; ++id) {
        traits.push_back({id, id % 2 == 0, 1800 + 10 * id});
    }
    const std::vector<std::int32_t> ids{7, 2, 99, 11, 4};
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        SeededRandom random(seed);
        const std::vector<Drawn> drawn =
            Describe(FixedQuizDraw::FromPersons(people, ids, 4, random, traits));
        ASSERT_EQ(drawn.size(), 4u);
        for (const Drawn& entry : drawn) {
            EXPECT_EQ(entry.shown.front(), entry.asked);
            for (const std::int32_t shown : entry.shown) {
                EXPECT_EQ(shown % 2, entry.asked % 2) << shown << " next to " << entry.asked;
            }
        }
    }
}

}  // namespace
}  // namespace Kestrova
