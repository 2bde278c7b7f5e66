/*
 * Collects the enabled backdrops in one shared list and blends their opacities into a single black
 * dim. Each DimUnderDialogs asks for that dim every update and copies it to its own image, so
 * nothing has to notify it when a dialog opens or fades.
 */
#include "engine/ui/DialogBackdrop.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// Entries are bare pointers, so OnDisable has to take a backdrop out before it is destroyed.
std::vector<const DialogBackdrop*>& Shown() {
    static std::vector<const DialogBackdrop*> backdrops;
    return backdrops;
}

float DrawnAlpha(const DialogBackdrop& backdrop) {
    const GameObject& object = backdrop.gameObject();
    const auto* image = object.GetComponent<Image>();
    const auto* canvas = object.GetComponentInParent<Canvas>();
    // A backdrop queued for destruction counts as gone at once, though it is still listed.
    if (image == nullptr || !image->enabled() || canvas == nullptr || !canvas->enabled() ||
        object.isDestroyQueued()) {
        return 0.f;
    }
    return image->color().a * CanvasGroup::EffectAt(object).alpha;
}

}  // namespace

std::optional<Color> DialogBackdrop::ShownDim() {
    float clear = 1.f;  // what is left of the screen below after every backdrop
    for (const DialogBackdrop* backdrop : Shown()) {
        // Two backdrops at alpha 0.5 leave 0.5 * 0.5 = 0.25 clear, a dim of 0.75.
        clear *= 1.f - std::clamp(DrawnAlpha(*backdrop), 0.f, 1.f);
    }
    if (clear >= 1.f) {
        return std::nullopt;
    }
    return Color::BLACK.WithAlpha(1.f - clear);
}

void DialogBackdrop::OnEnable() {
    Shown().push_back(this);
}

void DialogBackdrop::OnDisable() {
    std::erase(Shown(), this);
}

void DimUnderDialogs::Awake() {
    image_ = GetComponent<Image>();
    if (image_ == nullptr) {
        // Update uses image_ unchecked, so one is added where the object has none.
        image_ = &gameObject().AddComponent<Image>();
    }
    image_->SetColor(Color::BLACK.WithAlpha(0.f));
    image_->SetRaycastTarget(false);
}

void DimUnderDialogs::Update() {
    const std::optional<Color> dim = DialogBackdrop::ShownDim();
    image_->SetColor(dim.value_or(Color::BLACK.WithAlpha(0.f)));
    image_->SetRaycastTarget(dim.has_value());
}

}  // namespace engine
