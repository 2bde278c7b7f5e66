#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to the object's rectangle, for drawing and for the
// pointer alike (a scroll view's viewport).
class RectMask final : public Component {};

}  // namespace engine
