/*
 * Finds the canvases to draw and walks them depth first for a visitor. CanvasesInDrawOrder
 * searches the roots of the loaded scenes and returns an empty list when there is no runtime;
 * WalkCanvasTrees takes that list, and WalkTree enters the same walk at a given object.
 */
#include "engine/ui/detail/CanvasTrees.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine::detail {

namespace {

bool Visible(const GameObject& object) {
    return object.activeInHierarchy() && !object.isDestroyQueued();
}

void CollectCanvases(GameObject& object, std::vector<Canvas*>& found) {
    if (!Visible(object)) {
        return;
    }
    // The search stops at an enabled canvas: canvases nested in it are reached by walking its tree
    // and would otherwise be drawn twice. A disabled canvas does not stop it, so its children are
    // still searched.
    if (auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) {
        found.push_back(canvas);
        return;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        CollectCanvases(object.GetChild(i), found);
    }
}

void Walk(GameObject& object, CanvasTreeVisitor& visitor) {
    if (!Visible(object) || !visitor.Enter(object)) {
        return;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        Walk(object.GetChild(i), visitor);
    }
    visitor.Leave(object);
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder() {
    std::vector<Canvas*> canvases;
    if (!Runtime::Exists()) {
        return canvases;
    }
    for (Scene* scene : Runtime::Current().loadedScenes()) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            CollectCanvases(scene->GetRoot(i), canvases);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return canvases;
}

void WalkCanvasTrees(CanvasTreeVisitor& visitor) {
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        Walk(canvas->gameObject(), visitor);
    }
}

void WalkTree(GameObject& root, CanvasTreeVisitor& visitor) {
    Walk(root, visitor);
}

}  // namespace engine::detail
