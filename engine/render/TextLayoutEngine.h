#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/FontSettings.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"

namespace engine {

namespace sdl {
class FontLibrary;
}

// Lays texts out and measures them: line breaking, alignment, font fallback per character and
// best-fit sizes. All sizes are reference-canvas pixels. Results are cached by text, style and
// box, so asking again for an unchanged label costs a lookup. Main thread only.
//
// A text fits a box when every line fits its width, the block fits its height and, with wrap on,
// no word had to be broken between characters. Best fit is the largest whole size in
// [min, max] that fits, or min when none does.
class TextLayoutEngine {
public:
    using LayoutPtr = std::shared_ptr<const TextLayout>;

    explicit TextLayoutEngine(const FontSettings& settings = {});
    ~TextLayoutEngine();
    TextLayoutEngine(const TextLayoutEngine&) = delete;
    TextLayoutEngine& operator=(const TextLayoutEngine&) = delete;

    // The text set at style.fontSizePx in a box of the given size.
    LayoutPtr Layout(std::string_view text, const TextStyle& style, float boxWidth,
                     float boxHeight);
    int BestFitSize(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                    int minSizePx, int maxSizePx);
    // Layout at the best-fit size.
    LayoutPtr LayoutBestFit(std::string_view text, const TextStyle& style, float boxWidth,
                            float boxHeight, int minSizePx, int maxSizePx);
    // Width of the widest line when the text is set without wrapping.
    float PreferredWidth(std::string_view text, const TextStyle& style);

    // Asks for the fonts a language needs where they are fetched (the web): true while they are
    // on their way.
    bool FontsComing(TextLanguage language);
    // Call when fetched files have come: when a font was among them, the caches go and
    // generation() goes up, so holders of layouts lay out again.
    void FilesArrived();
    std::uint64_t generation() const { return generation_; }

    // False when no font was found: texts then lay out empty.
    bool HasFonts() const;
    void ClearCaches();
    sdl::FontLibrary& fonts();

private:
    struct Prepared;
    struct Measure;

    Prepared Prepare(std::string_view text, const TextStyle& style);
    Measure MeasureAt(Prepared& prepared, int sizePx, float boxWidth, float boxHeight);
    TextLayout Build(std::string_view text, Prepared& prepared, int sizePx, float boxWidth,
                     float boxHeight);

    std::unique_ptr<sdl::FontLibrary> library;
    std::unordered_map<std::string, LayoutPtr> layoutCache;
    std::unordered_map<std::string, int> bestFitCache;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
