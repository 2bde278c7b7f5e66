#include "core/SimilarAnswers.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>

namespace Kestrova {

namespace {

constexpr std::string_view RANGE_DASH = "\xE2\x80\x93";  // the en dash between the two dates
constexpr std::string_view BEFORE_COMMON_ERA = "BCE";
constexpr std::string_view CENTURY = "century";
constexpr std::int64_t UNKNOWN_DISTANCE = std::numeric_limits<std::int64_t>::max();
// How many of the nearest the wrong answers are drawn from, per answer.
constexpr std::size_t NEAREST_PER_ANSWER = 2;

struct Year {
    std::optional<std::int32_t> value;
    bool beforeCommonEra = false;
    bool marked = false;  // "BCE" or "CE" written beside it
};

// One side of a range: its first number, the era written beside it, a century as its middle.
Year ReadYear(std::string_view text) {
    Year year;
    year.beforeCommonEra = text.find(BEFORE_COMMON_ERA) != std::string_view::npos;
    year.marked = year.beforeCommonEra || text.find("CE") != std::string_view::npos;
    const auto digit = text.find_first_of("0123456789");
    if (digit == std::string_view::npos) {
        return year;
    }
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + digit, end, number).ec != std::errc()) {
        return year;
    }
    if (text.find(CENTURY) != std::string_view::npos) {
        number = number * 100 - 50;
    }
    year.value = number;
    return year;
}

struct Ranked {
    std::int64_t distance;
    std::uint64_t tie;
    std::int32_t id;
    bool operator<(const Ranked& other) const {
        return distance != other.distance ? distance < other.distance : tie < other.tie;
    }
};

// SplitMix64's finaliser: a well-spread number from any input.
std::uint64_t Mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The `count` nearest first, in no order among themselves.
void Nearest(std::vector<Ranked>& ranked, std::size_t count) {
    if (count > 0 && count < ranked.size()) {
        std::nth_element(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(count - 1),
                         ranked.end());
    }
}

std::int64_t Distance(const SimilarAnswers::Traits& a, const SimilarAnswers::Traits& b) {
    if (!a.year || !b.year) {
        return UNKNOWN_DISTANCE;
    }
    return std::llabs(static_cast<std::int64_t>(*a.year) - *b.year);
}

}  // namespace

std::optional<std::int32_t> SimilarAnswers::MiddleYear(std::string_view dates) {
    const auto dash = dates.find(RANGE_DASH);
    Year first = ReadYear(dates.substr(0, dash));
    Year last =
        dash == std::string_view::npos ? first : ReadYear(dates.substr(dash + RANGE_DASH.size()));
    // "469–399 BCE": the era written once at the end holds for both.
    if (!first.marked && last.beforeCommonEra) {
        first.beforeCommonEra = true;
    }
    std::int64_t sum = 0;
    int known = 0;
    for (const Year& year : {first, last}) {
        if (year.value) {
            sum += year.beforeCommonEra ? -*year.value : *year.value;
            ++known;
        }
    }
    if (known == 0) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(sum / known);
}

std::vector<std::int32_t> SimilarAnswers::Pick(const Traits& asked, std::span<const Traits> pool,
                                               std::size_t count, SeededRandom& random) {
    // Persons equally near are ordered by a hash of their id salted per question, so that
    // ties fall at random without shuffling the whole pool for every question.
    const std::uint64_t salt = random.Next();
    std::vector<Ranked> same;
    std::vector<Ranked> other;
    same.reserve(pool.size());
    other.reserve(pool.size());
    for (const Traits& person : pool) {
        if (person.id == asked.id) {
            continue;
        }
        const Ranked ranked{Distance(person, asked),
                            Mix(static_cast<std::uint64_t>(person.id) ^ salt), person.id};
        (person.female == asked.female ? same : other).push_back(ranked);
    }
    std::vector<std::int32_t> picked;
    if (same.size() >= count) {
        const std::size_t window = std::min(same.size(), count * NEAREST_PER_ANSWER);
        Nearest(same, window);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t j = i + static_cast<std::size_t>(random.Below(window - i));
            std::swap(same[i], same[j]);
            picked.push_back(same[i].id);
        }
        return picked;
    }
    for (const Ranked& ranked : same) {
        picked.push_back(ranked.id);
    }
    const std::size_t rest = std::min(count - same.size(), other.size());
    Nearest(other, rest);
    for (std::size_t i = 0; i < rest; ++i) {
        picked.push_back(other[i].id);
    }
    return picked;
}

}  // namespace Kestrova
