/*
 * Decides whether a press aimed at an object would reach the control that object belongs to, and
 * at which canvas point to press. Examine goes from the object's own state through its canvas,
 * groups and masks to a raycast, and the first check that fails supplies the refusal text.
 * IsVisible asks only the questions about showing and leaves out handlers and covering objects.
 * Both rely on VisibleRect, and nothing is kept between calls, so a verdict holds only for the
 * scene as it stood at that moment.
 */
#include "engine/testing/TapCheck.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"

namespace engine::testing {

namespace {

RectF CanvasRect() {
    return {0.f, 0.f, Renderer::CANVAS_WIDTH, Screen::canvasHeight()};
}

// A handler on a disabled component doesn't count, so PressTarget goes on to the parent as if the
// handler were absent.
bool TakesPress(const GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component& component = object.GetComponentAt(i);
        if (component.isActiveAndEnabled() &&
            (dynamic_cast<const IPointerDownHandler*>(&component) != nullptr ||
             dynamic_cast<const IPointerClickHandler*>(&component) != nullptr)) {
            return true;
        }
    }
    return false;
}

// The object a press at the object reaches, as the UI event router picks it: the nearest one
// from it upwards with a press or click handler.
const GameObject* PressTarget(const GameObject* start) {
    for (const GameObject* o = start; o != nullptr; o = o->parent()) {
        if (TakesPress(*o)) {
            return o;
        }
    }
    return nullptr;
}

// Each inactive ancestor overwrites the one found below it, so the topmost one is returned. With A
// > B > C where A and B are both off, asking about C gives A, because switching on B alone would
// not bring C back.
const GameObject* FirstInactive(const GameObject& object) {
    const GameObject* off = nullptr;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (!o->activeSelf()) {
            off = o;
        }
    }
    return off;
}

TapVerdict Refuse(std::string reason) {
    TapVerdict verdict;
    verdict.refusal = std::move(reason);
    return verdict;
}

}  // namespace

// The walk starts at the parent, so a mask on the object itself does not clip the object's own
// rectangle. Nested masks intersect one after another, and a disabled mask or one without a
// RectTransform is passed over.
RectF TapCheck::VisibleRect(const GameObject& object, const RectTransform& rect) {
    RectF visible = rect.GetCanvasRect().Intersect(CanvasRect());
    for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
        const auto* mask = o->GetComponent<RectMask>();
        if (mask != nullptr && mask->enabled()) {
            if (const auto* maskRect = o->GetComponent<RectTransform>()) {
                visible = visible.Intersect(maskRect->GetCanvasRect());
            }
        }
    }
    return visible;
}

bool TapCheck::IsVisible(const GameObject& object) {
    if (!object.activeInHierarchy() || object.isDestroyQueued()) {
        return false;
    }
    const auto* canvas = object.GetComponentInParent<Canvas>();
    const auto* rect = object.GetComponent<RectTransform>();
    if (canvas == nullptr || !canvas->enabled() || rect == nullptr) {
        return false;
    }
    if (CanvasGroup::EffectAt(object).alpha <= 0.f) {
        return false;
    }
    return !VisibleRect(object, *rect).IsEmpty();
}

TapVerdict TapCheck::Examine(const GameObject& object) {
    if (object.isDestroyQueued()) {
        return Refuse("it is being destroyed");
    }
    if (!object.activeInHierarchy()) {
        // The topmost inactive object equals the object itself only when no ancestor is off. The
        // null test keeps GetPath from being called on nothing.
        const GameObject* off = FirstInactive(object);
        return Refuse(off == &object || off == nullptr
                          ? std::string("it is inactive")
                          : "it is inactive in the hierarchy (\"" + off->GetPath() +
                                "\" is switched off)");
    }
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return Refuse("it has no rectangle");
    }
    const auto* canvas = object.GetComponentInParent<Canvas>();
    if (canvas == nullptr || !canvas->enabled()) {
        return Refuse("it is not on a drawn canvas");
    }
    const CanvasGroup::Effect group = CanvasGroup::EffectAt(object);
    if (group.alpha <= 0.f) {
        return Refuse("it is fully transparent");
    }
    const RectF visible = VisibleRect(object, *rect);
    if (visible.IsEmpty()) {
        // Intersecting again without the masks tells the two causes apart: if the canvas alone
        // already leaves nothing, no mask is to blame.
        return Refuse(rect->GetCanvasRect().Intersect(CanvasRect()).IsEmpty()
                          ? "it is outside the canvas"
                          : "it is clipped away by a mask above it");
    }
    const GameObject* target = PressTarget(&object);
    if (target == nullptr) {
        return Refuse("it is not interactable (nothing on it or above it takes a tap)");
    }
    // The target may be an ancestor, so groups are consulted at both ends: a group between the two
    // affects the object but not the target. A target without a Selectable is judged by its groups
    // alone.
    const auto* selectable = target->GetComponent<Selectable>();
    if (!group.interactable || !CanvasGroup::EffectAt(*target).interactable ||
        (selectable != nullptr && !selectable->IsInteractable())) {
        return Refuse(target == &object ? std::string("it is not interactable")
                                        : "it is not interactable (\"" + target->GetPath() +
                                              "\" takes its taps and is switched off)");
    }
    // The centre of the visible part, not of the whole rectangle. If a mask leaves x 0 to 100 of
    // an object spanning 0 to 200, the press goes to x 50, well inside what shows.
    const PointF point = visible.Center();
    GameObject* hit = UiRaycaster::Raycast(point);
    if (hit == nullptr) {
        return Refuse("nothing at its centre catches the pointer");
    }
    // The press must reach the control the object belongs to, as a press on the object would.
    const GameObject* receiver = PressTarget(hit);
    // Handlers are compared rather than the objects hit, so a label lying on its own button
    // passes: both lead up to the same button.
    if (receiver != target) {
        // When nothing from the hit object upwards takes a press, the hit object itself is named,
        // since it still catches the pointer.
        const GameObject* onTop = receiver != nullptr ? receiver : hit;
        return Refuse("it is covered at its centre by \"" + onTop->GetPath() + "\"");
    }
    TapVerdict verdict;
    verdict.ok = true;
    verdict.point = point;
    return verdict;
}

}  // namespace engine::testing
