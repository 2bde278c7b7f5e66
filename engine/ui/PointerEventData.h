#pragma once

#include "engine/render/PointF.h"

namespace engine {

class GameObject;

// One pointer event as the controls see it. Positions are reference-canvas pixels.
struct PointerEventData {
    int pointerId = 0;              // 0: the mouse or the first finger
    PointF position;                // where the pointer is now
    PointF pressPosition;           // where it went down
    PointF delta;                   // movement since the previous event
    float scrollDeltaY = 0.f;       // wheel notches, positive away from the user (scroll up)
    GameObject* pressed = nullptr;  // the object that received the pointer down
    bool dragging = false;
};

}  // namespace engine
