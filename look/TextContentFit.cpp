/*
 * Sets the height of a scroll view's content from its label and viewport. Update calls Fit each
 * frame, which returns early unless the text, viewport height or text size has changed.
 */
#include "look/TextContentFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/TextLayoutEngine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTextEngine.h"
#include "look/TextSize.h"

namespace Kestrova::Look {

namespace {

// Tall enough that the measured height depends on the text and width alone.
constexpr float UNBOUNDED_HEIGHT_PX = 1e7f;
// Best fit must find the largest size fitting, not a hair over the box.
constexpr float SLACK_PX = 2.f;

}  // namespace

void TextContentFit::Fit() {
    if (label == nullptr || viewport == nullptr) {
        return;
    }
    const bool large = TextSize::IsLarge();
    const float viewportHeight = viewport->size().y;
    if (label->text() == fittedText_ && viewportHeight == fittedViewportHeight_ &&
        large == fittedLarge_) {
        return;
    }
    fittedText_ = label->text();
    fittedViewportHeight_ = viewportHeight;
    fittedLarge_ = large;
    auto& content = engine::RectTransform::Of(gameObject());
    float height = viewportHeight;
    if (large) {
        engine::TextStyle style = label->style();
        // Measured at the label's maximum, so GrowingLabel has to have set the grown size before
        // Fit runs.
        style.fontSizePx = label->maxSize();
        const float width = content.size().x - 2.f * paddingPx;
        const float textHeight = engine::UiTextEngine::Get()
                                     .Layout(label->text(), style, width, UNBOUNDED_HEIGHT_PX)
                                     ->heightPx;
        // With padding 20, a text 900 high needs 942; a viewport of 1000 would win, so the content
        // is not shorter than its viewport.
        height = std::max(viewportHeight, textHeight + 2.f * paddingPx + SLACK_PX);
    }
    content.SetSize({content.size().x, height});
}

}  // namespace Kestrova::Look
