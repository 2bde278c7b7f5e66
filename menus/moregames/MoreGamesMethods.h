#pragma once
// What the game knows of each of the maker's games: its translated name, its store page and
// the name of its logo under "MoreGames/". Every lookup gives the empty string for a number
// outside the list.

#include <string>

#include "menus/moregames/KSVMoreGamesSceneController.h"

namespace Kestrova {

class MoreGamesMethods {
public:
    using MoreGames = KSVMoreGamesSceneController::MoreGames;

    static std::string GetAppLink(MoreGames game);
    // The name in the language now in force, the English title without a translation.
    static std::string GetAppName(MoreGames game);
    // "<Game>Logo"; WORD_SEARCH's logo comes per language: "_" and the current language code
    // for the languages it is drawn in, "_en" for every other.
    static std::string GetAppLogoName(MoreGames game);
    // The English title, for what is logged.
    static std::string GetEnglishName(MoreGames game);
};

}  // namespace Kestrova
