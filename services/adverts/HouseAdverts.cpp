/*
 * Builds the list afresh at each call, in the order of the MoreGames values, pairing each game's
 * name with its logo path and link.
 */
#include "services/adverts/HouseAdverts.h"

#include <string>

#include "database/ResourceManager.h"
#include "menus/moregames/MoreGamesMethods.h"

namespace Kestrova {

std::vector<engine::ads::HouseAdvert> HouseAdvertsOfTheCatalogue() {
    using MoreGames = KSVMoreGamesSceneController::MoreGames;
    std::vector<engine::ads::HouseAdvert> adverts;
    // Every game but this one: the last of the list.
    for (std::int32_t i = 0; i + 1 < KSVMoreGamesSceneController::MORE_GAMES_COUNT; ++i) {
        const auto game = static_cast<MoreGames>(i);
        adverts.push_back({MoreGamesMethods::GetAppName(game),
                           std::string(ResourceManager::PATH_TO_MORE_GAMES) +
                               MoreGamesMethods::GetAppLogoName(game),
                           MoreGamesMethods::GetAppLink(game)});
    }
    return adverts;
}

}  // namespace Kestrova
