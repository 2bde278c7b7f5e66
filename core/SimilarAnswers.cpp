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
    std::vector<const Traits*> others;
    others.reserve(pool.size());
    for (const Traits& person : pool) {
        if (person.id != asked.id) {
            others.push_back(&person);
        }
    }
    // Shuffled first, so that persons equally near come in a random order.
    for (std::size_t i = others.size(); i > 1; --i) {
        std::swap(others[i - 1], others[static_cast<std::size_t>(random.Below(i))]);
    }
    const auto sameSex = static_cast<std::size_t>(
        std::partition(others.begin(), others.end(),
                       [&asked](const Traits* p) { return p->female == asked.female; }) -
        others.begin());
    const auto nearer = [&asked](const Traits* a, const Traits* b) {
        return Distance(*a, asked) < Distance(*b, asked);
    };
    std::vector<std::int32_t> picked;
    if (sameSex >= count) {
        const std::size_t window = std::min(sameSex, count * NEAREST_PER_ANSWER);
        std::partial_sort(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(window),
                          others.begin() + static_cast<std::ptrdiff_t>(sameSex), nearer);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t j = i + static_cast<std::size_t>(random.Below(window - i));
            std::swap(others[i], others[j]);
            picked.push_back(others[i]->id);
        }
        return picked;
    }
    const std::size_t rest = std::min(count, others.size()) - sameSex;
    std::partial_sort(others.begin() + static_cast<std::ptrdiff_t>(sameSex),
                      others.begin() + static_cast<std::ptrdiff_t>(sameSex + rest), others.end(),
                      nearer);
    for (std::size_t i = 0; i < sameSex + rest; ++i) {
        picked.push_back(others[i]->id);
    }
    return picked;
}

}  // namespace Kestrova
