#pragma once
// One game of the more-games list as a row shows it.

#include <string>

#include "engine/ui/Sprite.h"
#include "menus/moregames/KSVMoreGamesSceneController.h"

namespace Kestrova {

struct RecGame {
    std::string name;         // translated display name
    std::string website;      // store page
    engine::Sprite gameLogo;  // empty when the logo could not be loaded
    std::string defaultName;  // the MoreGames identifier

    RecGame() = default;
    RecGame(std::string name, std::string website, engine::Sprite gameLogo,
            std::string defaultName);
    // Link, logo, name in the language now in force and identifier of the game.
    explicit RecGame(KSVMoreGamesSceneController::MoreGames game);
};

}  // namespace Kestrova
