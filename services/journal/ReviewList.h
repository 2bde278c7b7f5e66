#pragma once
// The persons a review game asks: those whose latest answer in the journal was wrong or
// missing, the most recent first. A person answered right since (in any game, a review too)
// is not among them, nor one that is no longer in play (a content update took its portrait).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "services/journal/GameJournal.h"

namespace Kestrova {

class ReviewList {
public:
    static constexpr std::size_t MAX_PERSONS = 10;
    // How far back the journal is read.
    static constexpr std::int32_t GAMES_READ = 20;

    using InPlay = std::function<bool(std::int32_t personId)>;

    // games newest first, as GameJournal::LastGames gives them; only persons inPlay counts
    // (every person when it is empty).
    static std::vector<std::int32_t> MissedPersons(const std::vector<GameJournal::Game>& games,
                                                   const InPlay& inPlay = {},
                                                   std::size_t maxPersons = MAX_PERSONS);
};

}  // namespace Kestrova
