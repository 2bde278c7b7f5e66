/*
 * Runs a timed message from one counter of real seconds. Show resets the counter and activates the
 * object, Update advances it and sets the group's opacity from AlphaAt, and once the three phases
 * are over Hide deactivates the object, which also stops the updates. BuildDialogToast makes the
 * object, its group and its label, and leaves it inactive until the first Show.
 */
#include "game/dialogs/DialogToast.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Motion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"

namespace Kestrova::Dialogs {

namespace {

using Look::Theme;
using namespace engine::anchors;

constexpr float TOAST_HEIGHT = 176.f;
constexpr float TOAST_BOTTOM = 96.f;  // above the canvas's bottom edge

}  // namespace

void DialogToast::Show(std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
    // The counter and opacity are reset before the object is activated, so a toast shown again
    // does not start at the opacity its last fade ended on.
    shownSeconds_ = 0.f;
    if (group != nullptr) {
        group->SetAlpha(AlphaAt(0.f));
    }
    gameObject().SetActive(true);
}

void DialogToast::Hide() {
    gameObject().SetActive(false);
}

bool DialogToast::IsShown() const {
    return gameObject().activeInHierarchy();
}

void DialogToast::Update() {
    shownSeconds_ += engine::Time::unscaledDeltaTime();
    // The phases add up to 0.15 + 3 + 0.4 = 3.55 seconds. This end applies with reduced motion
    // too, where only the fades are dropped.
    if (shownSeconds_ >= FADE_IN_SECONDS + SHOWN_SECONDS + FADE_OUT_SECONDS) {
        Hide();
        return;
    }
    if (group != nullptr) {
        group->SetAlpha(AlphaAt(shownSeconds_));
    }
}

// With reduced motion the toast is there at once for its whole time, with no fades.
float DialogToast::AlphaAt(float seconds) const {
    if (engine::Motion::IsReduced()) {
        return 1.f;
    }
    if (seconds < FADE_IN_SECONDS) {
        return seconds / FADE_IN_SECONDS;
    }
    // Negative until the fade out begins. At 3.35 seconds it is 0.2, which is half of the 0.4
    // second fade, so the opacity is 0.5.
    const float fadingFor = seconds - FADE_IN_SECONDS - SHOWN_SECONDS;
    return fadingFor <= 0.f ? 1.f : std::max(0.f, 1.f - fadingFor / FADE_OUT_SECONDS);
}

DialogToast& BuildDialogToast(engine::GameObject& parent) {
    engine::GameObject& root = Look::MakeNode(parent, "Toast");
    // Vertical offsets grow downwards, so the negative value lifts the toast above the bottom
    // edge.
    engine::RectTransform::Of(root).Place(BOTTOM_CENTER, {Theme::CONTENT_WIDTH, TOAST_HEIGHT},
                                          {0.f, -TOAST_BOTTOM});
    Look::AddSurface(root, Theme::CARD, Theme::RADIUS_MEDIUM, &Theme::CARD_SHADOW)
        .SetRaycastTarget(false);
    auto& toast = root.AddComponent<DialogToast>();
    toast.group = &root.AddComponent<engine::CanvasGroup>();
    toast.group->SetBlocksRaycasts(false);
    toast.group->SetInteractable(false);
    toast.label = &Look::MakeLabel(root, "Label", "", Look::TextRole::Body, Theme::TEXT);
    engine::RectTransform::Of(toast.label->gameObject())
        .Stretch(Theme::SPACE_L, Theme::SPACE_S, Theme::SPACE_L, Theme::SPACE_S);
    toast.label->SetWrap(true);
    root.SetActive(false);
    return toast;
}

}  // namespace Kestrova::Dialogs
