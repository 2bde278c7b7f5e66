#pragma once
// The wrong answers of the "similar persons" choice: persons of the asked one's sex first,
// nearest in era first, so that a question cannot be answered by who does not belong (a woman
// among three men, an ancient next to three moderns). Pure: the caller reads the persons'
// traits (on the quiz worker) and passes them in.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/SeededRandom.h"

namespace Kestrova {

class SimilarAnswers {
public:
    struct Traits {
        std::int32_t id = 0;
        bool female = false;
        std::optional<std::int32_t> year;  // the middle of the life; none when unknown
    };

    // The middle year of dates as the quiz data writes them ("1818–1883", "469–399 BCE",
    // "4 BCE–30 CE", "?–1547", "9th century BCE"); BCE years are negative. Nothing for text
    // without a year.
    static std::optional<std::int32_t> MiddleYear(std::string_view dates);

    // count ids from pool, never asked's own. With at least count persons of asked's sex,
    // all are of that sex, drawn at random among the nearest in era (twice count of them, so
    // a person does not meet the same few every time); with fewer, all of that sex and then
    // the nearest of the others. Persons of unknown era come after every known one. Fewer
    // than count only when the pool holds fewer others.
    static std::vector<std::int32_t> Pick(const Traits& asked, std::span<const Traits> pool,
                                          std::size_t count, SeededRandom& random);
};

}  // namespace Kestrova
