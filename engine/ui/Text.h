#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Canvas;
class TextLayoutEngine;

// A text label in its object's rectangle. Sizes are canvas pixels. With best fit on, the label
// is set at the largest size in [minSize, maxSize] at which its text fits the rectangle (the
// minimum when none does); otherwise at fontSize. The label is laid out again only when its
// text, settings or rectangle size changed since the last layout. Scales of the label and its
// ancestors move and stretch its box but do not resize the glyphs; only the screen area's fit
// (ScreenArea) does.
class Text final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int sizePx) { fontSize_ = sizePx; }
    bool bold() const { return bold_; }
    void SetBold(bool value) { bold_ = value; }
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool value) { bestFit_ = value; }
    int minSize() const { return minSize_; }
    void SetMinSize(int sizePx) { minSize_ = sizePx; }
    int maxSize() const { return maxSize_; }
    void SetMaxSize(int sizePx) { maxSize_ = sizePx; }
    HorizontalAlign horizontalAlign() const { return horizontalAlign_; }
    VerticalAlign verticalAlign() const { return verticalAlign_; }
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    bool wrap() const { return wrap_; }
    void SetWrap(bool value) { wrap_ = value; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float factor) { lineSpacing_ = factor; }
    // Which CJK face comes first; labels without their own follow the default, which the
    // game sets with its language.
    TextLanguage language() const { return language_.value_or(defaultLanguage); }
    void SetLanguage(std::optional<TextLanguage> language) { language_ = language; }
    static void SetDefaultLanguage(TextLanguage language) { defaultLanguage = language; }
    static TextLanguage DefaultLanguage() { return defaultLanguage; }

    // The settings the label is set with, at fontSize.
    TextStyle style() const;
    // The size the last layout used, times the canvas scale factor (device pixels); 0 until
    // the label has been laid out. With best fit on it is the size best fit chose.
    float cachedBestFitSize() const { return cachedSizePx_; }
    // The label's current layout, made again only when something changed.
    const TextLayout& GetLayout();
    // The size best fit gives `text` in this label's rectangle with its settings and range,
    // whatever the best-fit switch says (canvas pixels). Touches no state of the label.
    int MeasureBestFit(std::string_view text);
    int MeasureBestFit() { return MeasureBestFit(text_); }
    // Width of the text on one line at fontSize, and its height wrapped at the rectangle's
    // width (canvas pixels).
    float preferredWidth();
    float preferredHeight();

    void Draw(Renderer& renderer) override;

private:
    struct LayoutKey {
        std::string text;
        TextStyle style;
        float width = 0.f;
        float height = 0.f;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        const TextLayoutEngine* engine = nullptr;
        std::uint64_t generation = 0;  // the engine's: a font came since
        bool operator==(const LayoutKey&) const = default;
    };
    const TextLayout& LayoutWith(TextLayoutEngine& engine);
    float CanvasScale() const;

    static inline TextLanguage defaultLanguage = TextLanguage::Default;

    std::string text_;
    int fontSize_ = 44;
    bool bold_ = false;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 44;
    HorizontalAlign horizontalAlign_ = HorizontalAlign::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    bool wrap_ = true;
    float lineSpacing_ = 1.f;
    std::optional<TextLanguage> language_;

    std::optional<LayoutKey> layoutKey_;
    std::shared_ptr<const TextLayout> layout_;
    float cachedSizePx_ = 0.f;
};

}  // namespace engine
