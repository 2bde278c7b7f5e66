#pragma once
// Sums and products of stored counts (diamonds, points, statistics) held at the ends of the
// 32-bit range instead of wrapping: a store edited or carried over can hold any value, and a
// wrapped sum would turn a large balance negative, which the diamond floor then resets to 30.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Kestrova {

inline std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

inline std::int32_t SaturatingSum(std::int32_t a, std::int32_t b) {
    return ClampToInt32(static_cast<std::int64_t>(a) + b);
}

inline std::int32_t SaturatingProduct(std::int32_t a, std::int32_t b) {
    return ClampToInt32(static_cast<std::int64_t>(a) * b);
}

}  // namespace Kestrova
