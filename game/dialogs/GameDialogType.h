#pragma once
// The kinds of dialog of the game. The kind is handed through to the panel and names the dialog;
// the frame does not act on it. Stored as its integer value.

#include <cstdint>
#include <string_view>

namespace Kestrova::Dialogs {

enum class GameDialogType : std::int32_t {
    GAME_OVER_DIALOG = 0,       // result of one question and of the last question
    SURE_DIALOG = 1,            // confirm leaving the current game
    HINT_SURE_DIALOG = 2,       // confirm buying a hint, or say it can't be bought
    RTG_DIALOG = 3,             // ask the player to rate the game
    COPYRIGHT_DIALOG = 4,       // portrait credits in the gallery
    PRIVATE_POLICY_DIALOG = 5,  // consent to personalised adverts
    REWARDED_AD_DIALOG = 6,     // a rewarded advert can't be shown
    UNLOCK_LEVEL_DIAMOND = 7,   // unlock a level with diamonds
};

std::string_view ToString(GameDialogType type);

}  // namespace Kestrova::Dialogs
