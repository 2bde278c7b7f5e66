/*
 * Remembers a label's normal best-fit maximum on the label's own object and derives the maximum in
 * force from it through TextSize, once in Set and again on each Refit.
 */
#include "look/GrowingLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "look/TextSize.h"

namespace Kestrova::Look {

void GrowingLabel::Set(engine::Text& label, int normalMaxPx) {
    engine::GameObject& object = label.gameObject();
    auto* growing = object.GetComponent<GrowingLabel>();
    if (growing == nullptr) {
        growing = &object.AddComponent<GrowingLabel>();
    }
    // The grown size is not stored, so repeated refits do not add up: 44 gives 55 with large text
    // and 44 again without it.
    growing->normalMaxPx_ = normalMaxPx;
    label.SetMaxSize(growing->MaxSizePx());
}

void GrowingLabel::Refit(engine::GameObject& root) {
    root.VisitTree([](engine::GameObject& object) {
        const auto* growing = object.GetComponent<GrowingLabel>();
        auto* label = object.GetComponent<engine::Text>();
        if (growing != nullptr && label != nullptr) {
            label->SetMaxSize(growing->MaxSizePx());
        }
    });
}

int GrowingLabel::MaxSizePx() const {
    return TextSize::MaxSizePx(normalMaxPx_);
}

}  // namespace Kestrova::Look
