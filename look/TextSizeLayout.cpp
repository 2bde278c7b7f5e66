/*
 * Keeps layout callbacks on their host object and runs them with the text size in force, first in
 * Add and later in Refit.
 */
#include "look/TextSizeLayout.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "look/TextSize.h"

namespace Kestrova::Look {

void TextSizeLayout::Add(engine::GameObject& host, Arrange arrange) {
    // Has to run before the move below, which leaves the parameter unusable.
    arrange(TextSize::IsLarge());
    auto* layout = host.GetComponent<TextSizeLayout>();
    if (layout == nullptr) {
        layout = &host.AddComponent<TextSizeLayout>();
    }
    // Parts added to the same host share one component and are arranged in the order they were
    // added.
    layout->arranges_.push_back(std::move(arrange));
}

void TextSizeLayout::Refit(engine::GameObject& root) {
    const bool large = TextSize::IsLarge();
    root.VisitTree([large](engine::GameObject& object) {
        if (const auto* layout = object.GetComponent<TextSizeLayout>()) {
            for (const Arrange& arrange : layout->arranges_) {
                arrange(large);
            }
        }
    });
}

}  // namespace Kestrova::Look
