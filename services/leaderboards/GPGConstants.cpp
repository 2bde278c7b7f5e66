/*
 * Translates the board names used by the game screen into the identifiers of the games service, by
 * searching a small fixed table.
 */
#include "services/leaderboards/GPGConstants.h"

#include <array>
#include <utility>

#include "game/GameScreenHooks.h"

namespace Kestrova::Utils {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> BOARDS{{
    {LEADERBOARD_ALL_POINTS, GPGConstants::leaderboard_all_points},
    {LEADERBOARD_CORRECT_ANSWERS, GPGConstants::leaderboard_correct_answers},
    {LEADERBOARD_CLEAR_VICTORIES, GPGConstants::leaderboard_clear_victories},
    {LEADERBOARD_HIGHSCORE, GPGConstants::leaderboard_highscore},
}};

}  // namespace

std::string_view GPGConstants::IdentifierOf(std::string_view boardName) {
    for (const auto& [name, identifier] : BOARDS) {
        if (name == boardName) {
            return identifier;
        }
    }
    // An unknown name gives an empty view, which the score hook tests for before it reports
    // anything.
    return {};
}

}  // namespace Kestrova::Utils
