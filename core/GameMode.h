#pragma once
// Who plays. Every game is started as SINGLE_PLAYER; the other values are never used.

#include <cstdint>
#include <string_view>

namespace Kestrova {

enum class GameMode : std::int32_t { SINGLE_PLAYER = 0, HOT_SEAT = 1, MULTI_PLAYER = 2 };

std::string_view ToString(GameMode mode);

}  // namespace Kestrova
