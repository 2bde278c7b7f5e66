#pragma once

#include <vector>

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace engine::detail {

// Visits UI trees in drawing order: back to front.
class CanvasTreeVisitor {
public:
    // Called for each active object; false skips the object's components and subtree (Leave
    // is then not called).
    virtual bool Enter(GameObject& object) = 0;
    virtual void Leave(GameObject& object) = 0;

protected:
    ~CanvasTreeVisitor() = default;
};

// The outermost active canvases of every loaded scene, sorted by sortingOrder; canvases of
// equal order stay in scene and tree order.
std::vector<Canvas*> CanvasesInDrawOrder();

// Walks each canvas tree of CanvasesInDrawOrder(), parents before children, siblings in order.
// Objects that are inactive or being destroyed are left out.
void WalkCanvasTrees(CanvasTreeVisitor& visitor);
// Walks one object's tree the same way, the object first.
void WalkTree(GameObject& root, CanvasTreeVisitor& visitor);

}  // namespace engine::detail
