// Name tables of the game-kind enumerations (GameMode, GameType, LevelType).
#include "core/EnumTable.h"
#include "core/GameMode.h"
#include "core/GameType.h"
#include "core/LevelType.h"

namespace Kestrova {

namespace {

// Names stand in the order of the enumeration's values, because ToString uses the value as the
// index.
constexpr NameTable<3> GAME_MODE_NAMES = {"SINGLE_PLAYER", "HOT_SEAT", "MULTI_PLAYER"};
constexpr NameTable<2> GAME_TYPE_NAMES = {"NORMAL_FREE_GAME", "LEVEL_GAME"};
// One entry more than LEVEL_COUNT, since index 0 holds the undefined level and level 3 is
// therefore found at index 3.
constexpr NameTable<LEVEL_COUNT + 1> LEVEL_NAMES = {
    "LEVEL_UNDEFINED", "LEVEL_1", "LEVEL_2", "LEVEL_3", "LEVEL_4",  "LEVEL_5",
    "LEVEL_6",         "LEVEL_7", "LEVEL_8", "LEVEL_9", "LEVEL_10",
};

}  // namespace

std::string_view ToString(GameMode mode) {
    return EntryOf(GAME_MODE_NAMES, mode);
}
std::string_view ToString(GameType type) {
    return EntryOf(GAME_TYPE_NAMES, type);
}
std::string_view ToString(LevelType level) {
    return EntryOf(LEVEL_NAMES, level);
}

}  // namespace Kestrova
