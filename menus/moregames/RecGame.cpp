/*
 * Builds the record a row shows, either from ready values or from a game's identifier through the
 * lookups of MoreGamesMethods and ResourceManager.
 */
#include "menus/moregames/RecGame.h"

#include <utility>

#include "database/ResourceManager.h"
#include "menus/moregames/MoreGamesMethods.h"

namespace Kestrova {

RecGame::RecGame(std::string name, std::string website, engine::Sprite gameLogo,
                 std::string defaultName)
    : name(std::move(name)),
      website(std::move(website)),
      gameLogo(std::move(gameLogo)),
      defaultName(std::move(defaultName)) {}

// The texts are taken once, here; a record made before a language change keeps the old name until
// it is built again.
RecGame::RecGame(KSVMoreGamesSceneController::MoreGames game)
    : RecGame(MoreGamesMethods::GetAppName(game), MoreGamesMethods::GetAppLink(game),
              ResourceManager::GetMoreGamesSprite(MoreGamesMethods::GetAppLogoName(game),
                                                  MoreGamesMethods::GetEnglishName(game)),
              std::string(ToString(game))) {}

}  // namespace Kestrova
