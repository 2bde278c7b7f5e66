// Name table of the dialog kinds.
#include "game/dialogs/GameDialogType.h"

#include "core/EnumTable.h"

namespace Kestrova::Dialogs {

namespace {

// The entries stand in the order of the enum's values, 0 to 7; a new kind needs its name at the
// matching position and a larger size.
constexpr NameTable<8> DIALOG_TYPE_NAMES = {
    "GAME_OVER_DIALOG", "SURE_DIALOG",           "HINT_SURE_DIALOG",   "RTG_DIALOG",
    "COPYRIGHT_DIALOG", "PRIVATE_POLICY_DIALOG", "REWARDED_AD_DIALOG", "UNLOCK_LEVEL_DIAMOND",
};

}  // namespace

std::string_view ToString(GameDialogType type) {
    return EntryOf(DIALOG_TYPE_NAMES, type);
}

}  // namespace Kestrova::Dialogs
