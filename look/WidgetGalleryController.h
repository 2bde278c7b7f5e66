#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "look/WidgetsRows.h"

namespace engine {
class GameObject;
}

namespace Kestrova::Look {

// The widget gallery's logic: one page at a time (the page control, and the dialogs' buttons
// on the dialog pages), and a counter row that steps through the question numbers.
class WidgetGalleryController final : public engine::Component {
public:
    struct Refs {
        std::vector<engine::GameObject*> pages;
        PageControlParts pageControl;
        CounterRowParts questions;
    };

    explicit WidgetGalleryController(Refs refs) : refs_(std::move(refs)) {}

    // Shows page `index` (clamped) and hides the others.
    void ShowPage(int index);
    int page() const { return page_; }
    int pageCount() const { return static_cast<int>(refs_.pages.size()); }

protected:
    void Awake() override;

private:
    void StepQuestions(int delta);

    Refs refs_;
    int page_ = 0;
    int questionsIndex_ = 1;
};

}  // namespace Kestrova::Look
