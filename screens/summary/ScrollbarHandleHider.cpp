#include "screens/summary/ScrollbarHandleHider.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Scrollbar.h"

namespace Kestrova {

namespace {

// Below this share of the content in view there is something to scroll.
constexpr float FULL_VIEW = 0.999f;

}  // namespace

ScrollbarHandleHider::ScrollbarHandleHider(engine::Scrollbar& scrollbar, engine::Graphic& handle)
    : scrollbar_(&scrollbar), handle_(&handle) {}

void ScrollbarHandleHider::Update() {
    engine::Scrollbar* scrollbar = scrollbar_.Get();
    engine::Graphic* handle = handle_.Get();
    if (scrollbar != nullptr && handle != nullptr) {
        handle->SetEnabled(scrollbar->size() < FULL_VIEW);
    }
}

}  // namespace Kestrova
