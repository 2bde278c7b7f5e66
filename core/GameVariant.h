#pragma once
// Games beyond the free and level games: both are played by the free game's scoring, but
// their persons are not drawn the usual way and they stay out of the statistics, the level
// progress and the leaderboards (a replay of mistakes or a shared daily set says nothing about
// the player's standing).

#include <cstdint>

namespace Kestrova {

enum class GameVariant : std::int32_t {
    STANDARD = 0,   // a free or level game as the rules set says
    REVIEW = 1,     // the persons the player missed most recently
    DAILY = 2,      // the same ten questions for every player on one UTC day
    CHALLENGE = 3,  // a friend's game from a challenge link, on the same questions
};

}  // namespace Kestrova
