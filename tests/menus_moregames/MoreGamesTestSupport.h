#pragma once
// The more-games screen as the player reaches it: the whole program's menus with the screen
// registered over its stand-in, opened through the main menu's button.

#include <string>
#include <string_view>

#include "menus/moregames/MoreGamesScene.h"
#include "tests/menus/MenuPlayer.h"

namespace Kestrova::testing {

inline constexpr std::string_view MORE_GAMES_BUTTON =
    "MainMenuScene/MainMenuCanvas/MoreGamesButton";
inline const std::string MORE_GAMES_ROW = "MoreGamesScene/MoreGamesCanvas/List/Row";

inline MenuPlayer::Setup MoreGamesSetup(std::string language, int width = 540, int height = 960) {
    MenuPlayer::Setup setup;
    setup.language = std::move(language);
    setup.width = width;
    setup.height = height;
    setup.registerScreens = RegisterMoreGamesScene;
    return setup;
}

// Taps the main menu's button and waits for the screen; false when it does not come.
inline bool OpenMoreGames(MenuPlayer& player) {
    return player.driver->Tap(MORE_GAMES_BUTTON) &&
           player.StepUntilShown(KSVSceneLoadingHelper::MORE_GAMES_SCENE);
}

inline std::string RowPart(int row, std::string_view part) {
    return MORE_GAMES_ROW + std::to_string(row) + "/" + std::string(part);
}

}  // namespace Kestrova::testing
