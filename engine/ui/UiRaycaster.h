#pragma once

#include <vector>

#include "engine/render/PointF.h"

namespace engine {

class GameObject;

// Finds what the pointer is over: the raycast-target graphics whose rectangles contain a
// canvas point, in the canvas trees as the UiRenderer draws them. Inactive objects, disabled
// graphics, subtrees under a CanvasGroup that does not block raycasts and parts clipped away
// by a RectMask are not hit; transparency does not matter (an invisible panel still catches
// the pointer).
class UiRaycaster {
public:
    // The objects hit, topmost (drawn last) first.
    static std::vector<GameObject*> RaycastAll(PointF canvasPoint);
    // The topmost object hit, or nullptr.
    static GameObject* Raycast(PointF canvasPoint);
};

}  // namespace engine
