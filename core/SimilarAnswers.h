#pragma once
// The wrong answers of the "similar persons" choice: persons of the asked one's sex first,
// nearest in era first, of the same look (photograph or artwork) where enough are, so that a
// question cannot be answered by who does not belong (a woman among three men, an ancient next
// to three moderns, a painting next to three photographs). Pure: the caller reads the persons'
// traits (on the quiz worker) and passes them in.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/SeededRandom.h"

namespace Kestrova {

class SimilarAnswers {
public:
    // What the portrait is; unknown matches nothing in particular.
    enum class Look : std::uint8_t { UNKNOWN = 0, PHOTOGRAPH = 1, ARTWORK = 2 };

    struct Traits {
        std::int32_t id = 0;
        bool female = false;
        std::optional<std::int32_t> year;  // the middle of the life; none when unknown
        Look look = Look::UNKNOWN;
    };

    // The middle year of dates as the quiz data writes them ("1818–1883", "469–399 BCE",
    // "4 BCE–30 CE", "?–1547", "9th century BCE"); BCE years are negative. Nothing for text
    // without a year.
    static std::optional<std::int32_t> MiddleYear(std::string_view dates);

    // The pool is indexed once (by sex and look, in order of era) for the questions of a game.
    // Ids are unique in it.
    explicit SimilarAnswers(std::span<const Traits> pool);

    // The pool's traits of id; for an id not in the pool, no sex of its own (counted as a
    // man's), no era and no look.
    Traits TraitsOf(std::int32_t id) const;

    // count ids from the pool, never asked's own, into picked (cleared first). With at least
    // count others of asked's sex, all are of that sex, and of asked's look too when at least
    // count of those have it; they are drawn at random among the nearest in era (twice count
    // of them, so a person does not meet the same few every time). With fewer of that sex,
    // all of them and then the nearest of the others. Persons of unknown era come after every
    // known one; persons equally near are ordered at random. Fewer than count only when the
    // pool holds fewer others. The same seed and pool give the same ids, whatever the order
    // the pool was given in.
    void Pick(const Traits& asked, std::size_t count, SeededRandom& random,
              std::vector<std::int32_t>& picked);

    // One question's Pick on a pool indexed for it alone.
    static std::vector<std::int32_t> Pick(const Traits& asked, std::span<const Traits> pool,
                                          std::size_t count, SeededRandom& random);

private:
    struct Dated {
        std::int32_t year;
        std::int32_t id;
    };
    // Persons of one sex (and look): the dated in order of year, the undated and every id in
    // order of id.
    struct Group {
        std::vector<Dated> dated;
        std::vector<std::int32_t> undated;
        std::vector<std::int32_t> ids;
        // How many of the group are not asked.
        std::size_t Others(std::int32_t asked) const;
    };
    struct Ranked {
        std::int64_t distance;
        std::uint64_t tie;
        std::int32_t id;
        bool operator<(const Ranked& other) const {
            return distance != other.distance ? distance < other.distance : tie < other.tie;
        }
    };
    static constexpr std::size_t LOOKS = 3;  // any look, then one group per known look

    // nearest_ becomes the count persons of group nearest to asked (never asked), nearest first.
    void Nearest(const Group& group, const Traits& asked, std::size_t count, std::uint64_t salt);

    std::vector<Traits> byId_;
    std::array<std::array<Group, LOOKS>, 2> groups_;  // [female][look]
    std::vector<Ranked> nearest_;                     // scratch of Nearest, kept between questions
};

}  // namespace Kestrova
