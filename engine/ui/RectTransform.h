#pragma once

#include "engine/core/Component.h"
#include "engine/render/PointF.h"
#include "engine/render/RectF.h"
#include "engine/ui/Vector2.h"

namespace engine {

// Where a UI object sits: a rectangle placed relative to its parent's rectangle by anchors
// (fractions of the parent, 0,0 top-left), a pivot (fraction of its own rectangle), the pivot's
// offset from the anchors and the size beyond the anchors' span. Units are reference-canvas
// pixels (1080 wide, 1920 or taller: Screen::canvasHeight) before the scales of the object and
// its ancestors. An object whose parent has no RectTransform is placed in the screen area
// (ScreenArea: the whole reference canvas unless a bottom strip is kept).
//
// Values are kept as set and the rectangles computed on request, so a parent's change is seen
// at once by its children.
class RectTransform final : public Component {
public:
    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
    void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value) { pivot_ = value; }
    // The pivot's offset from the anchors' reference point (the anchors lerped by the pivot).
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    // The size minus the anchors' span in the parent.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }
    Vector2 localScale() const { return localScale_; }
    void SetLocalScale(Vector2 value) { localScale_ = value; }

    // Edge offsets: offsetMin is the top-left corner's offset from the anchorMin corner,
    // offsetMax the bottom-right corner's from the anchorMax corner.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // Layout shortcuts: fill the parent less the insets; or sit at one anchor point with a
    // fixed size, the pivot at that point too, moved by `position`.
    void Stretch(float left = 0.f, float top = 0.f, float right = 0.f, float bottom = 0.f);
    void Place(Vector2 anchor, Vector2 size, Vector2 position = Vector2::ZERO);

    // The size in the object's own units; setting it keeps the anchors.
    Vector2 size() const;
    void SetSize(Vector2 size);
    // The rectangle in the object's own space, relative to its pivot.
    RectF rect() const;
    // The pivot's position in the parent's space (relative to the parent's pivot).
    Vector2 localPosition() const;
    void SetLocalPosition(Vector2 position);

    // On the reference canvas, with every scale applied.
    RectF GetCanvasRect() const;
    PointF LocalToCanvas(Vector2 local) const;
    Vector2 CanvasToLocal(PointF canvasPoint) const;
    Vector2 canvasScale() const;
    // The scale the screen area (ScreenArea) gives this object's tree: 1 unless the tree is
    // fitted above a bottom strip.
    float screenAreaScale() const;

    // The whole reference canvas, whatever the parent and the layout values: screen backgrounds
    // and dialog backdrops reach under a bottom strip and beside a screen fitted above it
    // (ScreenArea), where a fitted one would leave bare bands. The renderer carries a drawing
    // of the whole canvas on over the window's letterbox bars.
    bool coversWholeCanvas() const { return coversWholeCanvas_; }
    void SetCoversWholeCanvas(bool value) { coversWholeCanvas_ = value; }

    // The parent's RectTransform, if it has one.
    RectTransform* parentRect() const;
    // Moves the object under `parent` (nullptr: a root of its scene) as its last child.
    // worldPositionStays keeps its place, size and scale on the canvas; otherwise its layout
    // values are kept and it lands relative to the new parent.
    void SetParent(RectTransform* parent, bool worldPositionStays = true);

private:
    // Maps the object's own space onto the canvas: canvas = origin + scale * local.
    struct Space {
        Vector2 origin;
        Vector2 scale;
        Vector2 size;
        Vector2 pivot;
    };
    // The reference canvas, or the screen area for a root that does not fill the canvas.
    Space RootSpace() const;
    Space ParentSpace() const;
    Space OwnSpace() const;
    Space SpaceIn(const Space& parent) const;
    Vector2 AnchorReference(const Space& parent) const;

    Vector2 anchorMin_ = Vector2::HALF;
    Vector2 anchorMax_ = Vector2::HALF;
    Vector2 pivot_ = Vector2::HALF;
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.f, 100.f};
    Vector2 localScale_ = Vector2::ONE;
    bool coversWholeCanvas_ = false;
};

}  // namespace engine
