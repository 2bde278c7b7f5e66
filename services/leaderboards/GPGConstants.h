#pragma once
// The games service's four leaderboard identifiers, as the service knows them; their values
// are settings of the build (menus/StoreLinks.h). Each is also the preference key of the last
// score its board accepted.

#include <string_view>

#include "menus/StoreLinks.h"

namespace Kestrova::Utils {

struct GPGConstants {
    static constexpr std::string_view leaderboard_all_points = LEADERBOARD_ALL_POINTS_ID;
    static constexpr std::string_view leaderboard_correct_answers = LEADERBOARD_CORRECT_ANSWERS_ID;
    static constexpr std::string_view leaderboard_clear_victories = LEADERBOARD_CLEAR_VICTORIES_ID;
    static constexpr std::string_view leaderboard_highscore = LEADERBOARD_HIGHSCORE_ID;

    // The identifier of a board the game over names (GameScreenHooks' LEADERBOARD_...); empty
    // for any other name.
    static std::string_view IdentifierOf(std::string_view boardName);
};

}  // namespace Kestrova::Utils
