/*
 * Finds the objects under a canvas point. RaycastAll walks the canvas trees with a HitVisitor,
 * which collects objects with a graphic containing the point, then reverses the list so that
 * objects visited later come first; Raycast takes the front one. During the walk, masks and canvas
 * groups decide what may be hit.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasTrees.h"

namespace engine {

namespace {

class HitVisitor final : public detail::CanvasTreeVisitor {
public:
    explicit HitVisitor(PointF point) : point(point) {}

    bool Enter(GameObject& object) override {
        const RectMask* mask = object.GetComponent<RectMask>();
        if (mask != nullptr && mask->enabled() &&
            !RectTransform::Of(object).GetCanvasRect().Contains(point)) {
            // Nothing has been pushed yet, so the stack stays balanced only if Leave is not called
            // after a refused Enter.
            return false;
        }
        // A group that ignores its parents may let the pointer in again below one that does not.
        bool passes = passing.empty() || passing.back();
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (group->enabled() && group->ignoreParentGroups()) {
                passes = true;
            }
        }
        // Runs after the loop above so that a group that does not block wins even on an object
        // that also ignores its parents, whatever the component order.
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->blocksRaycasts()) {
                passes = false;
            }
        }
        passing.push_back(passes);
        if (!passes) {
            // Lets the walk go on to the children, since a group below may set passes again.
            return true;
        }
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->enabled() && graphic->raycastTarget() &&
                graphic->rectTransform().GetCanvasRect().Contains(point)) {
                hits.push_back(&object);
                // One matching graphic is enough; going on could list the object twice.
                break;
            }
        }
        return true;
    }

    void Leave(GameObject&) override { passing.pop_back(); }

    PointF point;
    std::vector<bool> passing;
    std::vector<GameObject*> hits;
};

}  // namespace

std::vector<GameObject*> UiRaycaster::RaycastAll(PointF canvasPoint) {
    HitVisitor visitor(canvasPoint);
    detail::WalkCanvasTrees(visitor);
    std::reverse(visitor.hits.begin(), visitor.hits.end());
    return visitor.hits;
}

GameObject* UiRaycaster::Raycast(PointF canvasPoint) {
    const std::vector<GameObject*> hits = RaycastAll(canvasPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
