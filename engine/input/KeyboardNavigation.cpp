#include "engine/input/KeyboardNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyShortcut.h"
#include "engine/input/UiEventRouter.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/detail/CanvasTrees.h"

namespace engine {

namespace {

enum class Move { Next, Previous, Up, Down, Left, Right };

// A secondary offset counts this many times its primary distance when the arrows pick.
constexpr float OFF_AXIS_WEIGHT = 2.f;

RectF CanvasRectOf(const Selectable& control) {
    return RectTransform::Of(control.gameObject()).GetCanvasRect();
}

bool OnCanvas(PointF p) {
    return p.x >= 0.f && p.y >= 0.f && p.x < Renderer::CANVAS_WIDTH && p.y < Screen::canvasHeight();
}

// Out of sight in a scroll view the player can scroll: reachable by scrolling it.
bool ReachableByScrolling(const Selectable& control, const RectF& rect) {
    const ScrollRect* scroll = control.gameObject().GetComponentInParent<ScrollRect>();
    const RectTransform* view = scroll != nullptr ? scroll->viewport() : nullptr;
    if (view == nullptr) {
        return false;
    }
    const RectF viewRect = view->GetCanvasRect();
    // A centre already inside the view means something other than scrolling hides the control, so
    // it is refused. Probing the view's own centre shows whether the scroll view would receive a
    // wheel turn there; under a dialog it would not, and its controls stay out of reach.
    return !viewRect.Contains(rect.Center()) && OnCanvas(viewRect.Center()) &&
           UiEventRouter::ScrollTargetAt(viewRect.Center()) == &scroll->gameObject();
}

class CandidateVisitor final : public detail::CanvasTreeVisitor {
public:
    bool Enter(GameObject& object) override {
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            // A disabled group does not count, whatever its alpha.
            if (group->enabled() && group->alpha() <= 0.f) {
                return false;
            }
        }
        for (Selectable* control : object.GetComponents<Selectable>()) {
            // Every Selectable on the object is tested on its own, so the result holds only
            // controls that can take the focus now.
            if (KeyboardNavigation::CanTakeFocus(*control)) {
                found.push_back(control);
            }
        }
        return true;
    }
    void Leave(GameObject&) override {}

    std::vector<Selectable*> found;
};

// Rows first (controls whose centres lie within half the smaller height of the row's first),
// then left to right inside a row.
void SortInReadingOrder(std::vector<Selectable*>& controls) {
    std::vector<std::pair<Selectable*, RectF>> placed;
    for (Selectable* control : controls) {
        placed.emplace_back(control, CanvasRectOf(*control));
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        return a.second.Center().y < b.second.Center().y;
    });
    auto rowStart = placed.begin();
    while (rowStart != placed.end()) {
        auto rowEnd = rowStart + 1;
        while (rowEnd != placed.end() &&
               rowEnd->second.Center().y - rowStart->second.Center().y <
                   0.5f * std::min(rowStart->second.height, rowEnd->second.height)) {
            ++rowEnd;
        }
        std::stable_sort(rowStart, rowEnd, [](const auto& a, const auto& b) {
            return a.second.Center().x < b.second.Center().x;
        });
        rowStart = rowEnd;
    }
    // Controls that come last (an advert) after all the others, whatever their place.
    std::stable_partition(placed.begin(), placed.end(),
                          [](const auto& entry) { return !entry.first->focusLast(); });
    for (std::size_t i = 0; i < placed.size(); ++i) {
        controls[i] = placed[i].first;
    }
}

// Where a backward first key lands: the last of the screen's own controls.
Selectable* LastOwnControl(const std::vector<Selectable*>& controls) {
    const auto own = std::find_if(controls.rbegin(), controls.rend(),
                                  [](const Selectable* control) { return !control->focusLast(); });
    return own != controls.rend() ? *own : controls.back();
}

// Needs a non-empty list that contains from; Route checks both. Going back adds count - 1 so that
// the index never turns negative: from index 0 of 4, (0 + 3) % 4 gives 3, the last control.
Selectable* Stepped(const std::vector<Selectable*>& controls, Selectable* from, bool forward) {
    const auto at = std::find(controls.begin(), controls.end(), from);
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    const std::ptrdiff_t index = at - controls.begin();
    return controls[static_cast<std::size_t>((index + (forward ? 1 : count - 1)) % count)];
}

// The nearest control beyond `from` in the arrow's direction; nullptr when there is none.
Selectable* Towards(const std::vector<Selectable*>& controls, Selectable* from, Move move) {
    const PointF origin = CanvasRectOf(*from).Center();
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* control : controls) {
        if (control == from) {
            continue;
        }
        const PointF c = CanvasRectOf(*control).Center();
        const float dx = c.x - origin.x;
        const float dy = c.y - origin.y;
        const bool vertical = move == Move::Up || move == Move::Down;
        const float primary = move == Move::Down    ? dy
                              : move == Move::Up    ? -dy
                              : move == Move::Right ? dx
                                                    : -dx;
        // Leaves out controls behind the origin or level with it, which are not in the arrow's
        // direction.
        if (primary < 1.f) {
            continue;
        }
        // For Down, a control 100 straight below scores 100, while one 30 below and 40 to the side
        // scores 30 + 2 * 40 = 110, so the straight one wins although the other is closer.
        const float score = primary + OFF_AXIS_WEIGHT * std::abs(vertical ? dx : dy);
        // The strict comparison leaves a tie with the control that comes first in reading order.
        if (score < bestScore) {
            bestScore = score;
            best = control;
        }
    }
    return best;
}

std::optional<Move> MoveFrom(const InputState& keys) {
    if (keys.GetKeyDown(KeyCode::Tab)) {
        // Shift as the Tab key's own event had it: a quick Shift+Tab lets Shift go within the
        // frame.
        return keys.GetKeyDownWithShift(KeyCode::Tab) ? Move::Previous : Move::Next;
    }
    const std::pair<KeyCode, Move> arrows[] = {{KeyCode::UpArrow, Move::Up},
                                               {KeyCode::DownArrow, Move::Down},
                                               {KeyCode::LeftArrow, Move::Left},
                                               {KeyCode::RightArrow, Move::Right}};
    for (const auto& [key, move] : arrows) {
        if (keys.GetKeyDown(key)) {
            return move;
        }
    }
    return std::nullopt;
}

// The control's screen is up: its outermost canvas is shown.
bool OnAShownCanvas(const Selectable& control) {
    const GameObject* screen = nullptr;
    for (const GameObject* at = &control.gameObject(); at != nullptr; at = at->parent()) {
        if (at->GetComponent<Canvas>() != nullptr) {
            screen = at;
        }
    }
    return screen != nullptr && screen->activeInHierarchy();
}

void Focus(Selectable* control) {
    FocusRing::SetFocused(control);
    FocusRing::SetShown(true);
    if (control == nullptr) {
        return;
    }
    // Reveal gets the control's current rectangle, so a control found only by ReachableByScrolling
    // comes into view as it is focused.
    if (ScrollRect* scroll = control->gameObject().GetComponentInParent<ScrollRect>()) {
        scroll->Reveal(CanvasRectOf(*control));
    }
}

// The list holds only focusable controls, so a shortcut behind a dialog stays silent. When two
// share a key, the first in reading order gets it.
KeyShortcut* ShortcutFor(const InputState& keys, const std::vector<Selectable*>& controls) {
    for (Selectable* control : controls) {
        for (KeyShortcut* shortcut : control->gameObject().GetComponents<KeyShortcut>()) {
            if (shortcut->enabled() && shortcut->key() != KeyCode::None &&
                keys.GetKeyDown(shortcut->key())) {
                return shortcut;
            }
        }
    }
    return nullptr;
}

}  // namespace

bool KeyboardNavigation::CanTakeFocus(const Selectable& control) {
    if (!control.IsInteractable() || CanvasGroup::EffectAt(control.gameObject()).alpha <= 0.f) {
        return false;
    }
    const RectF rect = CanvasRectOf(control);
    if (rect.IsEmpty()) {
        return false;
    }
    const PointF centre = rect.Center();
    // The hit must resolve to this very object: anything on top of the centre that takes the click
    // itself rules the control out.
    if (OnCanvas(centre) && UiEventRouter::ClickTargetAt(centre) == &control.gameObject()) {
        return true;
    }
    return ReachableByScrolling(control, rect);
}

std::vector<Selectable*> KeyboardNavigation::FocusableControls() {
    CandidateVisitor visitor;
    if (FocusScope* scope = FocusScope::Top()) {
        detail::WalkTree(scope->gameObject(), visitor);
    } else {
        detail::WalkCanvasTrees(visitor);
    }
    SortInReadingOrder(visitor.found);
    return visitor.found;
}

void KeyboardNavigation::Settle() {
    if (FocusScope* scope = FocusScope::Top(); scope != nullptr && scope->IsWaitingToTakeFocus()) {
        // Given once the control shows: a dialog fading in holds it back for a frame.
        for (Selectable* control : scope->mainControls()) {
            if (CanTakeFocus(*control)) {
                FocusRing::SetFocused(control);
                scope->MarkFocusTaken();
                return;
            }
        }
        return;
    }
    const Selectable* current = FocusRing::focused();
    if (!FocusRing::isShown() || (current != nullptr && OnAShownCanvas(*current))) {
        return;
    }
    // The focus went with the screen that held it: the keys go on on the screen now shown. A
    // control hidden on a screen still up keeps it, so the next key shows where it is instead
    // of pressing a control the player never saw focused.
    // A control kept for last (an overlay's advert banner) is not taken here: a screen may show
    // its own controls a few frames after it opens (the game with its first question), and the
    // keys belong there. With none of its own, the next key finds the rest.
    for (Selectable* control : FocusableControls()) {
        if (!control->focusLast()) {
            Focus(control);
            return;
        }
    }
}

void KeyboardNavigation::Route(const InputState& keys, UiEventRouter& router) {
    Settle();
    const std::optional<Move> move = MoveFrom(keys);
    const bool press = keys.GetKeyDown(KeyCode::Return) || keys.GetKeyDown(KeyCode::Space);
    if (!move && !press && !keys.anyKeyDown()) {
        return;
    }
    const std::vector<Selectable*> controls = FocusableControls();
    if (KeyShortcut* shortcut = ShortcutFor(keys, controls)) {
        Selectable* after = shortcut->focusAfter();
        router.Press(shortcut->gameObject());
        Selectable* own = shortcut->gameObject().GetComponent<Selectable>();
        Focus(after != nullptr && CanTakeFocus(*after) ? after : own);
        return;
    }
    if (!move && !press) {
        return;
    }
    if (controls.empty()) {
        FocusRing::SetFocused(nullptr);
        return;
    }
    Selectable* current = FocusRing::focused();
    const bool known = std::find(controls.begin(), controls.end(), current) != controls.end();
    if (!known || !FocusRing::isShown()) {
        // The first key shows where the focus is before it moves anything.
        const bool backwards = move == Move::Previous || move == Move::Up || move == Move::Left;
        Focus(known ? current : (backwards ? LastOwnControl(controls) : controls.front()));
        return;
    }
    if (move) {
        Selectable* next = *move == Move::Next || *move == Move::Previous
                               ? Stepped(controls, current, *move == Move::Next)
                               : Towards(controls, current, *move);
        if (next != nullptr) {
            Focus(next);
        }
        return;
    }
    router.Press(current->gameObject());
}

}  // namespace engine
