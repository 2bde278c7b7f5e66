// The similar-persons draw: a life's middle year from the dates as the quiz data writes them,
// and wrong answers of the asked person's sex, nearest in era, drawn among the nearest few.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/SimilarAnswers.h"

namespace Kestrova {
namespace {

using Traits = SimilarAnswers::Traits;

struct YearCase {
    const char* dates;
    std::optional<std::int32_t> year;
};

TEST(SimilarAnswers, TheMiddleYearOfEveryFormOfDates) {
    const YearCase cases[] = {
        {"1818–1883", 1850},   {"469–399 BCE", -434}, {"4 BCE–30 CE", 13},
        {"?–1547", 1547},      {"1590–?", 1590},      {"9th century BCE", -850},
        {"c. 1500", 1500},     {"", std::nullopt},    {"unknown", std::nullopt},
        {"?–?", std::nullopt}, {"570–632", 601},      {"99 BCE–10 BCE", -54},
    };
    for (const YearCase& c : cases) {
        EXPECT_EQ(SimilarAnswers::MiddleYear(c.dates), c.year) << c.dates;
    }
}

// Men born a century apart from year 1000 (ids 1 to 10), three women (ids 21 to 23) and one
// man of unknown era (id 30).
std::vector<Traits> Pool() {
    std::vector<Traits> pool;
    for (std::int32_t i = 0; i < 10; ++i) {
        pool.push_back({i + 1, false, 1000 + 100 * i});
    }
    pool.push_back({21, true, 1200});
    pool.push_back({22, true, 1850});
    pool.push_back({23, true, -300});
    pool.push_back({30, false, std::nullopt});
    return pool;
}

// The ids drawn over many seeds.
std::set<std::int32_t> DrawnOver(const Traits& asked, std::size_t count, int seeds = 200) {
    const std::vector<Traits> pool = Pool();
    std::set<std::int32_t> seen;
    for (int seed = 0; seed < seeds; ++seed) {
        SeededRandom random(static_cast<std::uint64_t>(seed));
        const std::vector<std::int32_t> ids = SimilarAnswers::Pick(asked, pool, count, random);
        EXPECT_EQ(ids.size(), count);
        EXPECT_EQ(std::set<std::int32_t>(ids.begin(), ids.end()).size(), ids.size()) << "twice";
        seen.insert(ids.begin(), ids.end());
    }
    return seen;
}

TEST(SimilarAnswers, EnoughOfTheSameSexGiveOnlyThoseNearestInEra) {
    // A man of 1500 (id 6) with three wrong answers: six nearest men (1200 to 1800, himself
    // left out), each drawn some time, none farther, no woman, not the one of unknown era.
    EXPECT_EQ(DrawnOver({6, false, 1500}, 3), (std::set<std::int32_t>{3, 4, 5, 7, 8, 9}));
}

TEST(SimilarAnswers, TooFewOfTheSameSexGiveAllOfThemThenTheNearestOthers) {
    // A woman of 1850 among two other women, five wrong answers: both women, then the three
    // men nearest to 1850.
    EXPECT_EQ(DrawnOver({22, true, 1850}, 5), (std::set<std::int32_t>{21, 23, 8, 9, 10}));
}

TEST(SimilarAnswers, AnAskedPersonOfUnknownEraStillGetsTheSameSex) {
    const std::set<std::int32_t> seen = DrawnOver({30, false, std::nullopt}, 3);
    for (const std::int32_t id : seen) {
        EXPECT_LT(id, 21) << "a woman drawn for a man";
    }
}

// Men of 1810 to 1900 a decade apart (ids 1 to 10), photographs and artworks by turns (odd ids
// photographs), and one woman.
std::vector<Traits> LookPool() {
    std::vector<Traits> pool;
    for (std::int32_t i = 1; i <= 10; ++i) {
        pool.push_back(
            {i, false, 1800 + 10 * i,
             i % 2 == 1 ? SimilarAnswers::Look::PHOTOGRAPH : SimilarAnswers::Look::ARTWORK});
    }
    pool.push_back({21, true, 1850, SimilarAnswers::Look::PHOTOGRAPH});
    return pool;
}

struct LookCase {
    const char* name;
    Traits asked;
    std::size_t count;
    std::set<std::int32_t> drawn;  // over many seeds
};

TEST(SimilarAnswers, TheSameLookWhereEnoughOfTheSexHaveItElseTheNearestInEra) {
    using enum SimilarAnswers::Look;
    const LookCase cases[] = {
        // Four other photographs of men for three answers: only they.
        {"enough photographs", {5, false, 1850, PHOTOGRAPH}, 3, {1, 3, 7, 9}},
        // One answer among the artworks: the two nearest of them, not the nearer photograph.
        {"nearest artworks", {6, false, 1860, ARTWORK}, 1, {4, 8}},
        // Five answers, four other photographs: the look is let go, the era holds.
        {"too few photographs", {5, false, 1850, PHOTOGRAPH}, 5, {1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {"unknown look", {5, false, 1850, UNKNOWN}, 3, {2, 3, 4, 6, 7, 8}},
    };
    const std::vector<Traits> pool = LookPool();
    for (const LookCase& c : cases) {
        std::set<std::int32_t> seen;
        for (int seed = 0; seed < 200; ++seed) {
            SeededRandom random(static_cast<std::uint64_t>(seed));
            const std::vector<std::int32_t> ids =
                SimilarAnswers::Pick(c.asked, pool, c.count, random);
            EXPECT_EQ(ids.size(), c.count) << c.name;
            seen.insert(ids.begin(), ids.end());
        }
        EXPECT_EQ(seen, c.drawn) << c.name;
    }
}

TEST(SimilarAnswers, TheSameSeedGivesTheSameAnswersWhateverThePoolsOrder) {
    std::vector<Traits> pool = Pool();
    const std::vector<Traits> looks = LookPool();
    pool.insert(pool.end(), looks.begin() + 10, looks.end());  // a second woman of 1850
    pool.back().id = 24;
    std::vector<Traits> reversed(pool.rbegin(), pool.rend());
    SimilarAnswers inOrder(pool);
    SimilarAnswers backwards(reversed);
    std::vector<std::int32_t> first;
    std::vector<std::int32_t> second;
    for (const Traits& asked : pool) {
        for (const std::size_t count : {1u, 3u, 5u}) {
            SeededRandom a(7);
            SeededRandom b(7);
            inOrder.Pick(asked, count, a, first);
            backwards.Pick(asked, count, b, second);
            EXPECT_EQ(first, second) << asked.id << " " << count;
        }
    }
}

TEST(SimilarAnswers, APoolOfTooFewGivesWhatThereIs) {
    const std::vector<Traits> pool{{1, false, 1900}, {2, true, 1900}};
    SeededRandom random(1);
    EXPECT_EQ(SimilarAnswers::Pick({1, false, 1900}, pool, 3, random),
              (std::vector<std::int32_t>{2}));
}

}  // namespace
}  // namespace Kestrova
