#include "core/LevelValuesMethods.h"

#include <algorithm>
#include <limits>

#include "core/EnumTable.h"

namespace Kestrova::LevelValuesMethods {

namespace {

constexpr NameTable<LEVEL_COUNT + 1> ROMAN_VALUES = {
    "", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X",
};

constexpr std::int32_t LAST_CATEGORY_LEVEL = 8;
constexpr std::int32_t UNDEFINED_LEVEL_PRICE = 4500;
// Price factor per level 0..10; below the table the first factor holds, above it the last.
constexpr std::array<std::int32_t, LEVEL_COUNT + 1> PRICE_FACTORS = {
    41, 41, 41, 45, 63, 72, 72, 81, 81, 90, 90,
};

}  // namespace

std::string_view GetLevelRomanValue(LevelType level) {
    return EntryOf(ROMAN_VALUES, level);
}

bool LevelIsChoosenByCategoryID(LevelType level) {
    const auto number = static_cast<std::int32_t>(level);
    return number > 0 && number <= LAST_CATEGORY_LEVEL;
}

std::int32_t GetLevelUnlockingPrice(LevelType level) {
    const auto number = static_cast<std::int32_t>(level);
    if (level == LevelType::LEVEL_UNDEFINED) {
        return UNDEFINED_LEVEL_PRICE;
    }
    const std::int32_t factor =
        number < 0 ? PRICE_FACTORS.front() : EntryOf(PRICE_FACTORS, level, PRICE_FACTORS.back());
    // Wide product: a stray huge number must not overflow into a wrong sign.
    const std::int64_t price = static_cast<std::int64_t>(number) * factor;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        price, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Kestrova::LevelValuesMethods
