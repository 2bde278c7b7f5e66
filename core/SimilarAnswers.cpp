/*
 * Picks wrong answers that resemble the asked person. The constructor sorts the pool into groups
 * by sex and, within each, by look, with the dated persons in year order. Pick chooses the
 * narrowest group that is large enough, Nearest ranks that group by distance in years, and the
 * random generator decides among the closest. Nearest leaves its result in nearest_, which the
 * next call overwrites, so Pick copies the ids out before it calls again. The same pool of
 * distinct ids, asked person, count and generator state give the same picks.
 */
#include "core/SimilarAnswers.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>

namespace Kestrova {

namespace {

constexpr std::string_view RANGE_DASH = "\xE2\x80\x93";  // the en dash between the two dates
constexpr std::string_view BEFORE_COMMON_ERA = "BCE";
constexpr std::string_view CENTURY = "century";
// Larger than any gap between two 32-bit years, so persons without a year rank behind all those
// with one.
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
    // The flag stays set even when no number can be read, so MiddleYear still knows which era the
    // text named.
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
        // The 5th century becomes 5 * 100 - 50 = 450, and MiddleYear applies the sign for BCE
        // afterwards.
        number = number * 100 - 50;
    }
    year.value = number;
    return year;
}

// SplitMix64's finaliser: a well-spread number from any input, one to one.
std::uint64_t Mix(std::uint64_t x) {
    // Being one to one, it gives different ids different numbers under the same salt, so two
    // persons never share a tie-break value.
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

// Averages the sides that have a year, counting BCE as negative: "469–399 BCE" gives (-469 - 399)
// / 2 = -434. A side without a number is left out, so an open range yields its one known year.
// Without a dash the single year is counted twice, which leaves it unchanged.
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

SimilarAnswers::SimilarAnswers(std::span<const Traits> pool) : byId_(pool.begin(), pool.end()) {
    // Filling the groups in id order keeps every ids list sorted, which the binary search in
    // Others relies on, as does the one in TraitsOf.
    std::sort(byId_.begin(), byId_.end(),
              [](const Traits& a, const Traits& b) { return a.id < b.id; });
    for (const Traits& person : byId_) {
        auto& looks = groups_[person.female ? 1 : 0];
        // The first group takes everyone of that sex, the second only those of the same look.
        for (Group* group : {&looks[0], &looks[static_cast<std::size_t>(person.look)]}) {
            group->ids.push_back(person.id);
            if (person.year) {
                group->dated.push_back({*person.year, person.id});
            } else {
                group->undated.push_back(person.id);
            }
            if (person.look == Look::UNKNOWN) {
                break;  // unknown is no look of its own
            }
        }
    }
    for (auto& looks : groups_) {
        for (Group& group : looks) {
            // Nearest searches dated by year, so this order is required; the id settles equal
            // years.
            std::sort(group.dated.begin(), group.dated.end(), [](const Dated& a, const Dated& b) {
                return a.year != b.year ? a.year < b.year : a.id < b.id;
            });
        }
    }
}

SimilarAnswers::Traits SimilarAnswers::TraitsOf(std::int32_t id) const {
    const auto found =
        std::lower_bound(byId_.begin(), byId_.end(), id,
                         [](const Traits& t, std::int32_t value) { return t.id < value; });
    if (found == byId_.end() || found->id != id) {
        // An id outside the pool still gets traits that carry it, with the other fields at their
        // defaults.
        Traits unknown;
        unknown.id = id;
        return unknown;
    }
    return *found;
}

std::size_t SimilarAnswers::Group::Others(std::int32_t asked) const {
    // The asked person need not be in the group; one is subtracted only when found.
    return ids.size() - (std::binary_search(ids.begin(), ids.end(), asked) ? 1 : 0);
}

void SimilarAnswers::Nearest(const Group& group, const Traits& asked, std::size_t count,
                             std::uint64_t salt) {
    // Persons equally near are ordered by a hash of their id salted per question, so that
    // ties fall at random without shuffling the group for every question.
    nearest_.clear();
    const auto add = [&](std::int64_t distance, std::int32_t id) {
        if (id != asked.id) {
            nearest_.push_back({distance, Mix(static_cast<std::uint64_t>(id) ^ salt), id});
        }
    };
    // With asked at 1900, count 2 and persons at 1890, 1895, 1910 and 1930, the walk takes 1895,
    // then 1890, then 1910 as well because it is also 10 years off, and stops before 1930. The
    // hash then decides whether 1890 or 1910 keeps the second place.
    if (asked.year) {
        // Outwards from asked's year until count are in and the next is farther than the last
        // taken, so that every person at the last distance competes on the tie.
        const std::int64_t year = *asked.year;
        const auto& dated = group.dated;
        auto right = std::lower_bound(dated.begin(), dated.end(), year,
                                      [](const Dated& d, std::int64_t y) { return d.year < y; });
        auto left = right;
        std::int64_t last = 0;
        while (left != dated.begin() || right != dated.end()) {
            const std::int64_t below =
                left != dated.begin() ? year - std::prev(left)->year : UNKNOWN_DISTANCE;
            const std::int64_t above = right != dated.end() ? right->year - year : UNKNOWN_DISTANCE;
            const std::int64_t distance = std::min(below, above);
            if (nearest_.size() >= count && distance > last) {
                break;
            }
            add(distance, below <= above ? (--left)->id : (right++)->id);
            last = distance;
        }
    } else {
        for (const Dated& person : group.dated) {
            add(UNKNOWN_DISTANCE, person.id);
        }
    }
    // Undated persons only fill up a dated search that fell short; when asked has no year,
    // everyone is at the same distance and the hash alone decides.
    if (nearest_.size() < count || !asked.year) {
        for (const std::int32_t id : group.undated) {
            add(UNKNOWN_DISTANCE, id);
        }
    }
    count = std::min(count, nearest_.size());
    const auto end = nearest_.begin() + static_cast<std::ptrdiff_t>(count);
    // Only the first count entries are kept, so a partial selection does and just those get
    // sorted.
    std::nth_element(nearest_.begin(), end, nearest_.end());
    nearest_.resize(count);
    std::sort(nearest_.begin(), nearest_.end());
}

// Fills picked with up to count ids, never the asked one; fewer come back only when both sexes
// together hold too few.
void SimilarAnswers::Pick(const Traits& asked, std::size_t count, SeededRandom& random,
                          std::vector<std::int32_t>& picked) {
    const std::uint64_t salt = random.Next();
    picked.clear();
    const auto& same = groups_[asked.female ? 1 : 0];
    // The look narrows the choice only if it leaves enough others: for 3 answers and 2 others of
    // that look, the whole sex is used.
    if (same[0].Others(asked.id) >= count) {
        const Group& alike =
            asked.look != Look::UNKNOWN &&
                    same[static_cast<std::size_t>(asked.look)].Others(asked.id) >= count
                ? same[static_cast<std::size_t>(asked.look)]
                : same[0];
        Nearest(alike, asked, count * NEAREST_PER_ANSWER, salt);
        const std::size_t window = nearest_.size();
        // A partial shuffle: for 3 answers from a window of 6 it draws below 6, 5 and 4, so no id
        // repeats. The group has at least count others, so the bound never reaches 0.
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t j = i + static_cast<std::size_t>(random.Below(window - i));
            std::swap(nearest_[i], nearest_[j]);
            picked.push_back(nearest_[i].id);
        }
        return;
    }
    // Too few of the same sex: all of them are taken, nearest first, and the other sex fills the
    // rest. With 3 of 5 found, the second call asks for 2.
    Nearest(same[0], asked, count, salt);
    for (const Ranked& ranked : nearest_) {
        picked.push_back(ranked.id);
    }
    Nearest(groups_[asked.female ? 0 : 1][0], asked, count - picked.size(), salt);
    for (const Ranked& ranked : nearest_) {
        picked.push_back(ranked.id);
    }
}

// Builds the whole index for a single question; for many questions on one pool, keep one
// SimilarAnswers and call the other Pick.
std::vector<std::int32_t> SimilarAnswers::Pick(const Traits& asked, std::span<const Traits> pool,
                                               std::size_t count, SeededRandom& random) {
    std::vector<std::int32_t> picked;
    SimilarAnswers(pool).Pick(asked, count, random, picked);
    return picked;
}

}  // namespace Kestrova
