#pragma once
// Where a game's rules come from: the player's settings or the level table.

#include <cstdint>
#include <string_view>

namespace Kestrova {

enum class GameType : std::int32_t { NORMAL_FREE_GAME = 0, LEVEL_GAME = 1 };

std::string_view ToString(GameType type);

}  // namespace Kestrova
