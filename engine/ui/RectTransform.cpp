/*
 * Turns anchors, pivot, offset, size and scale into a place on the canvas by walking up the
 * parents. OwnSpace asks ParentSpace, which asks the parent's OwnSpace, until the chain ends at
 * RootSpace or at an object that covers the whole canvas; SpaceIn then applies one object's values
 * at each step back down. Nothing is cached, so each geometry query repeats the walk. SetSize and
 * SetLocalPosition solve for the stored values against the parent's space at the call, and a later
 * change of parent shifts the result.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenArea.h"

namespace engine {

namespace {

Vector2 Times(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// An axis scaled to zero has no inverse; it yields 0 here, not an infinity or NaN that would end
// up in stored layout values.
Vector2 DividedBy(Vector2 a, Vector2 b) {
    return {b.x != 0.f ? a.x / b.x : 0.f, b.y != 0.f ? a.y / b.y : 0.f};
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Vector2 WholeCanvas() {
    return {static_cast<float>(Screen::REFERENCE_WIDTH), Screen::canvasHeight()};
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Times(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Times(sizeDelta_, Vector2::ONE - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - offsetMin();
    sizeDelta_ = sizeDelta_ - change;
    // Shifting the pivot by this share keeps offsetMax where it was. With pivot 0.5, size 100 and
    // position 0, setting -30 in place of -50 gives size 80 and position 10, so the edges are -30
    // and 50.
    anchoredPosition_ += Times(change, Vector2::ONE - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Times(change, pivot_);
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin_ = Vector2::ZERO;
    anchorMax_ = Vector2::ONE;
    SetOffsetMin({left, top});
    // Offsets count right and down, so these insets go in negated. In a parent 1080 wide, left 10
    // and right 30 give a sizeDelta of -40 and a width of 1040.
    SetOffsetMax({-right, -bottom});
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin_ = anchor;
    anchorMax_ = anchor;
    // With the pivot on the anchor, position {-20, -20} at anchor {1, 1} puts the bottom-right
    // corner 20 inside the parent's.
    pivot_ = anchor;
    sizeDelta_ = size;
    anchoredPosition_ = position;
}

Vector2 RectTransform::size() const {
    return OwnSpace().size;
}

void RectTransform::SetSize(Vector2 size) {
    const Vector2 span = Times(anchorMax_ - anchorMin_, ParentSpace().size);
    sizeDelta_ = size - span;
}

RectF RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 RectTransform::localPosition() const {
    return AnchorReference(ParentSpace()) + anchoredPosition_;
}

void RectTransform::SetLocalPosition(Vector2 position) {
    anchoredPosition_ = position - AnchorReference(ParentSpace());
}

RectF RectTransform::GetCanvasRect() const {
    const Space own = OwnSpace();
    // Uses own.pivot, not pivot_: an object covering the whole canvas gets a zero pivot whatever
    // pivot_ holds.
    const Vector2 topLeft = own.origin + Times(own.scale, Times(own.pivot, own.size) * -1.f);
    const Vector2 extent = Times(own.scale, own.size);
    // A negative scale mirrors the rectangle; it still covers the same area.
    const float x0 = std::min(topLeft.x, topLeft.x + extent.x);
    const float y0 = std::min(topLeft.y, topLeft.y + extent.y);
    return {x0, y0, std::abs(extent.x), std::abs(extent.y)};
}

PointF RectTransform::LocalToCanvas(Vector2 local) const {
    const Space own = OwnSpace();
    const Vector2 p = own.origin + Times(own.scale, local);
    return {p.x, p.y};
}

Vector2 RectTransform::CanvasToLocal(PointF canvasPoint) const {
    const Space own = OwnSpace();
    return DividedBy(Vector2{canvasPoint.x, canvasPoint.y} - own.origin, own.scale);
}

Vector2 RectTransform::canvasScale() const {
    return OwnSpace().scale;
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    GameObject* target = parent != nullptr ? &parent->gameObject() : nullptr;
    if (!worldPositionStays) {
        gameObject().SetParent(target);
        return;
    }
    // Taken before the move because it depends on the old parent; the values below are solved
    // against the new one. A canvas scale of 2 under a parent scaled 0.5 needs a localScale_ of 4.
    const Space before = OwnSpace();
    gameObject().SetParent(target);
    const Space parentSpace = ParentSpace();
    localScale_ = DividedBy(before.scale, parentSpace.scale);
    SetSize(before.size);
    SetLocalPosition(DividedBy(before.origin - parentSpace.origin, parentSpace.scale));
}

RectTransform::Space RectTransform::RootSpace() const {
    const auto* own = gameObject().GetComponent<Canvas>();
    if (ScreenArea::bottomStripPx() <= 0.f || (own != nullptr && own->fillsWholeCanvas())) {
        return {Vector2::ZERO, Vector2::ONE, WholeCanvas(), Vector2::ZERO};
    }
    const float scale = ScreenArea::Scale();
    return {{ScreenArea::Left(), 0.f}, {scale, scale}, ScreenArea::Size(), Vector2::ZERO};
}

float RectTransform::screenAreaScale() const {
    const RectTransform* root = this;
    while (const RectTransform* parent = root->parentRect()) {
        root = parent;
    }
    return root->RootSpace().scale.y;
}

RectTransform::Space RectTransform::ParentSpace() const {
    const RectTransform* parent = parentRect();
    return parent != nullptr ? parent->OwnSpace() : RootSpace();
}

RectTransform::Space RectTransform::OwnSpace() const {
    if (coversWholeCanvas_) {
        return {Vector2::ZERO, Vector2::ONE, WholeCanvas(), Vector2::ZERO};
    }
    return SpaceIn(ParentSpace());
}

RectTransform::Space RectTransform::SpaceIn(const Space& parent) const {
    Space own;
    own.size = Times(anchorMax_ - anchorMin_, parent.size) + sizeDelta_;
    own.pivot = pivot_;
    // The offset is scaled by the parent alone; the object's own scale acts about its pivot and
    // leaves the pivot in place.
    own.origin = parent.origin + Times(parent.scale, AnchorReference(parent) + anchoredPosition_);
    own.scale = Times(parent.scale, localScale_);
    return own;
}

Vector2 RectTransform::AnchorReference(const Space& parent) const {
    // The result is relative to the parent's pivot: in a parent 1000 wide with pivot 0.5, anchors
    // 0 and 1 and an own pivot of 0.25 give -500 + 250 = -250.
    const Vector2 parentTopLeft = Times(parent.pivot, parent.size) * -1.f;
    return parentTopLeft + Vector2{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x) * parent.size.x,
                                   Lerp(anchorMin_.y, anchorMax_.y, pivot_.y) * parent.size.y};
}

}  // namespace engine
