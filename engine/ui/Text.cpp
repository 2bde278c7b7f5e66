/*
 * Lays out a label through a text engine and keeps one layout together with the inputs it was made
 * from. Draw uses the renderer's engine and GetLayout the shared one, but both go through
 * LayoutWith and its single cache slot. The measuring methods ask the shared engine directly and
 * leave that slot alone.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayoutEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTextEngine.h"

namespace engine {

namespace {
constexpr float UNBOUNDED_HEIGHT_PX = 1e7f;
}  // namespace

void Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    horizontalAlign_ = horizontal;
    verticalAlign_ = vertical;
}

TextStyle Text::style() const {
    TextStyle s;
    s.fontSizePx = fontSize_;
    s.bold = bold_;
    s.language = language();
    s.horizontalAlign = horizontalAlign_;
    s.verticalAlign = verticalAlign_;
    s.wrap = wrap_;
    s.lineSpacing = lineSpacing_;
    return s;
}

const TextLayout& Text::GetLayout() {
    return LayoutWith(UiTextEngine::Get());
}

int Text::MeasureBestFit(std::string_view text) {
    const Vector2 box = rectTransform().size();
    return UiTextEngine::Get().BestFitSize(text, style(), box.x, box.y, minSize_, maxSize_);
}

float Text::preferredWidth() {
    return UiTextEngine::Get().PreferredWidth(text_, style());
}

float Text::preferredHeight() {
    const Vector2 box = rectTransform().size();
    return UiTextEngine::Get().Layout(text_, style(), box.x, UNBOUNDED_HEIGHT_PX)->heightPx;
}

void Text::Draw(Renderer& renderer) {
    const Color color = DrawColor();
    // Returning here also skips the layout, so cachedBestFitSize keeps its earlier value.
    if (text_.empty() || color.a <= 0.f) {
        return;
    }
    const TextLayout& layout = LayoutWith(renderer.text());
    renderer.DrawText(layout, rectTransform().GetCanvasRect(), color,
                      rectTransform().screenAreaScale());
}

const TextLayout& Text::LayoutWith(TextLayoutEngine& engine) {
    const Vector2 box = rectTransform().size();
    // The style carries the resolved language, so a new default language also causes a new layout
    // at the next use. A different engine or generation does the same.
    LayoutKey key{
        text_, style(), box.x, box.y, bestFit_, minSize_, maxSize_, &engine, engine.generation()};
    if (layout_ == nullptr || !layoutKey_.has_value() || !(*layoutKey_ == key)) {
        layout_ = bestFit_
                      ? engine.LayoutBestFit(text_, key.style, box.x, box.y, minSize_, maxSize_)
                      : engine.Layout(text_, key.style, box.x, box.y);
        layoutKey_ = std::move(key);
    }
    // Refreshed even when the layout is reused, because the canvas scale is not part of the key.
    cachedSizePx_ = static_cast<float>(layout_->style.fontSizePx) * CanvasScale();
    return *layout_;
}

float Text::CanvasScale() const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    return canvas != nullptr ? canvas->scaleFactor() : Canvas::DeviceScale();
}

}  // namespace engine
