#pragma once
// The anchor and pivot points every layout names: (0, 0) is the top left of the parent, (1, 1)
// its bottom right.

#include "engine/ui/Vector2.h"

namespace engine::anchors {

inline constexpr Vector2 TOP_LEFT{0.f, 0.f};
inline constexpr Vector2 TOP_CENTER{0.5f, 0.f};
inline constexpr Vector2 TOP_RIGHT{1.f, 0.f};
inline constexpr Vector2 LEFT_MIDDLE{0.f, 0.5f};
inline constexpr Vector2 CENTER{0.5f, 0.5f};
inline constexpr Vector2 RIGHT_MIDDLE{1.f, 0.5f};
inline constexpr Vector2 BOTTOM_LEFT{0.f, 1.f};
inline constexpr Vector2 BOTTOM_CENTER{0.5f, 1.f};
inline constexpr Vector2 BOTTOM_RIGHT{1.f, 1.f};

}  // namespace engine::anchors
