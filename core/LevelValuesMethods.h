#pragma once
// Per-level values: roman numeral, whether the level draws from one database category, and
// the price in diamonds to unlock it. Stateless.

#include <cstdint>
#include <string_view>

#include "core/LevelType.h"

namespace Kestrova::LevelValuesMethods {

// "I" .. "X" for LEVEL_1..LEVEL_10; empty for LEVEL_UNDEFINED and any other number.
std::string_view GetLevelRomanValue(LevelType level);

// True for LEVEL_1..LEVEL_8: those draw only from the category numbered like the level.
bool LevelIsChoosenByCategoryID(LevelType level);

// Level number times a factor growing in steps (41 .. 90); 4500 for LEVEL_UNDEFINED.
std::int32_t GetLevelUnlockingPrice(LevelType level);

}  // namespace Kestrova::LevelValuesMethods
