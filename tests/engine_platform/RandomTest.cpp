/*
 * Checks the ranges, seeding and concurrent use of the random numbers. The integer and float
 * versions of Range follow different rules: the integer one leaves out its maximum and gives the
 * minimum for a reversed range, while the float one may return either bound and accepts them in
 * any order.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(RandomTest, IntegerRangeExcludesTheMaximumAndReachesEveryValue) {
    // A fixed seed makes the counts below the same on each run.
    Random::InitState(7);
    std::array<int, 6> hits{};
    for (int i = 0; i < 6000; ++i) {
        const int value = Random::Range(0, 6);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        ++hits[value];
    }
    for (int count : hits) {
        // 6000 draws over six values average 1000 each, so 800 leaves room for ordinary spread.
        EXPECT_GT(count, 800);
    }
    EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(RandomTest, EmptyOrReversedIntegerRangeGivesTheMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(RandomTest, FloatRangeStaysWithinBothBoundsInEitherOrder) {
    for (int i = 0; i < 2000; ++i) {
        const float value = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.5f);
        // The literals must be floats, since integers would select the other overload and its rule
        // for reversed bounds.
        const float reversed = Random::Range(1.f, 0.f);
        ASSERT_GE(reversed, 0.f);
        ASSERT_LE(reversed, 1.f);
    }
    EXPECT_EQ(Random::Range(3.f, 3.f), 3.f);
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random::InitState(1234);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(Random::Range(0, 1000));
    }
    // Seeding again must restart the sequence from its first number.
    Random::InitState(1234);
    for (int expected : first) {
        EXPECT_EQ(Random::Range(0, 1000), expected);
    }
}

TEST(RandomTest, WorkerThreadsCanDrawAtTheSameTime) {
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([] {
            for (int i = 0; i < 5000; ++i) {
                const int value = Random::Range(0, 10);
                EXPECT_TRUE(value >= 0 && value < 10);
                Random::Range(0.f, 1.f);
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
}

}  // namespace
}  // namespace engine
