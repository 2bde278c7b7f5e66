#pragma once
// The ten levels of level games; LEVEL_UNDEFINED marks a free game. The level progress store
// (LevelAchievementManager) exposes this type as its nested LevelType.

#include <cstdint>
#include <string_view>

namespace Kestrova {

enum class LevelType : std::int32_t {
    LEVEL_UNDEFINED = 0,
    LEVEL_1 = 1,
    LEVEL_2 = 2,
    LEVEL_3 = 3,
    LEVEL_4 = 4,
    LEVEL_5 = 5,
    LEVEL_6 = 6,
    LEVEL_7 = 7,
    LEVEL_8 = 8,
    LEVEL_9 = 9,
    LEVEL_10 = 10,
};

inline constexpr std::int32_t LEVEL_COUNT = 10;

std::string_view ToString(LevelType level);

}  // namespace Kestrova
