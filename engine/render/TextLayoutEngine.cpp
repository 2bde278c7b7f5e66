/*
 * Turns UTF-8 text into positioned lines and font runs, and searches for the largest size that
 * fits a box. Work goes in stages: Prepare decodes the text and picks a face for each character,
 * MeasureAt scales the advances to one size and breaks lines, and Build turns that measurement
 * into a TextLayout. The first stage does not depend on the size, so the search runs it once and
 * repeats the second. Finished layouts and best-fit sizes sit in two caches, which must be emptied
 * when the fonts change.
 */
#include "engine/render/TextLayoutEngine.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/render/detail/LineBreaker.h"
#include "engine/render/detail/Utf8.h"
#include "engine/render/sdl/FontLibrary.h"

namespace engine {

namespace {

constexpr std::size_t MAX_CACHED_RESULTS = 4096;
// Slack for float rounding, so a line whose summed advances equal the box width still fits.
constexpr float FIT_TOLERANCE_PX = 0.01f;
constexpr float UNBOUNDED_PX = 1e9f;

// The key is the text, a zero byte and the raw bytes of eleven numbers. That tail has a fixed
// length, so different inputs cannot share a key even when the text itself holds zero bytes.
// Whatever else comes to influence a layout must be added here, or the cache returns results made
// for another style.
std::string MakeKey(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                    int minSizePx = 0, int maxSizePx = 0) {
    const std::array<std::int32_t, 11> fields{
        style.fontSizePx,
        style.bold ? 1 : 0,
        static_cast<std::int32_t>(style.language),
        static_cast<std::int32_t>(style.horizontalAlign),
        static_cast<std::int32_t>(style.verticalAlign),
        style.wrap ? 1 : 0,
        std::bit_cast<std::int32_t>(style.lineSpacing),
        std::bit_cast<std::int32_t>(boxWidth),
        std::bit_cast<std::int32_t>(boxHeight),
        minSizePx,
        maxSizePx,
    };
    std::string key;
    key.reserve(text.size() + sizeof fields + 1);
    key.append(text);
    key.push_back('\0');
    key.append(reinterpret_cast<const char*>(fields.data()), sizeof fields);
    return key;
}

// Empties the whole map once it is full. Callers run it just before inserting, so a map never
// exceeds the limit.
template <typename Map>
void LimitSize(Map& cache) {
    if (cache.size() >= MAX_CACHED_RESULTS) {
        cache.clear();
    }
}

// Both alignment enums are cast to this number, so their order matters: 0 is the start, 1 the
// middle, anything else the end. Negative space is allowed: centred text 20 wider than its box
// starts at -10.
float AlignOffset(float space, int align) {
    return align == 0 ? 0.f : (align == 1 ? space * 0.5f : space);
}

}  // namespace

// A text decoded once, each character given its face; only advances depend on the size.
struct TextLayoutEngine::Prepared {
    TextStyle style;
    // This and the next three vectors run in parallel, one entry per code point.
    std::vector<detail::CodePoint> codePoints;
    std::vector<int> faces;
    std::vector<float> emAdvances;
    // The advances in here belong to the size measured last; MeasureAt overwrites them.
    std::vector<detail::BreakGlyph> glyphs;
    int primaryFace = 0;
};

// The defaults are the answer for a text without characters: no lines, no size, and it fits.
struct TextLayoutEngine::Measure {
    std::vector<detail::LineSpan> lines;
    sdl::FontLibrary::Metrics metrics;
    float lineHeight = 0.f;
    float height = 0.f;
    float width = 0.f;
    bool brokeWord = false;
    bool fits = true;
};

TextLayoutEngine::TextLayoutEngine(const FontSettings& settings)
    : library(std::make_unique<sdl::FontLibrary>(settings)) {}

TextLayoutEngine::~TextLayoutEngine() = default;

TextLayoutEngine::LayoutPtr TextLayoutEngine::Layout(std::string_view text, const TextStyle& style,
                                                     float boxWidth, float boxHeight) {
    std::string key = MakeKey(text, style, boxWidth, boxHeight);
    if (auto it = layoutCache.find(key); it != layoutCache.end()) {
        return it->second;
    }
    Prepared prepared = Prepare(text, style);
    auto layout = std::make_shared<const TextLayout>(
        Build(text, prepared, style.fontSizePx, boxWidth, boxHeight));
    LimitSize(layoutCache);
    layoutCache.emplace(std::move(key), layout);
    // The cache shares this layout with the caller, who can keep it after the cache is cleared.
    return layout;
}

// Tries the maximum, then the minimum, then halves the range between them, which relies on a size
// fitting whenever a larger one does. With 10 to 40 and 22 as the largest that fits: 40 fails, 10
// fits, 25 fails, 17 and 21 fit, 23 fails, 22 fits, and the search stops with 22 and 23 adjacent.
int TextLayoutEngine::BestFitSize(std::string_view text, const TextStyle& style, float boxWidth,
                                  float boxHeight, int minSizePx, int maxSizePx) {
    // Makes the range valid: 0 to -5 becomes 1 to 1.
    minSizePx = std::max(1, minSizePx);
    maxSizePx = std::max(minSizePx, maxSizePx);
    TextStyle keyStyle = style;
    keyStyle.fontSizePx = 0;  // the size is what is being looked for
    std::string key = MakeKey(text, keyStyle, boxWidth, boxHeight, minSizePx, maxSizePx);
    if (auto it = bestFitCache.find(key); it != bestFitCache.end()) {
        return it->second;
    }
    Prepared prepared = Prepare(text, style);
    int result = maxSizePx;
    if (!MeasureAt(prepared, maxSizePx, boxWidth, boxHeight).fits) {
        // Invariant: low fits (or is the minimum), high does not.
        int low = minSizePx;
        int high = maxSizePx;
        if (MeasureAt(prepared, low, boxWidth, boxHeight).fits) {
            while (high - low > 1) {
                const int mid = low + (high - low) / 2;
                (MeasureAt(prepared, mid, boxWidth, boxHeight).fits ? low : high) = mid;
            }
        }
        result = low;
    }
    LimitSize(bestFitCache);
    bestFitCache.emplace(std::move(key), result);
    return result;
}

TextLayoutEngine::LayoutPtr TextLayoutEngine::LayoutBestFit(std::string_view text,
                                                            const TextStyle& style, float boxWidth,
                                                            float boxHeight, int minSizePx,
                                                            int maxSizePx) {
    TextStyle sized = style;
    sized.fontSizePx = BestFitSize(text, style, boxWidth, boxHeight, minSizePx, maxSizePx);
    return Layout(text, sized, boxWidth, boxHeight);
}

// Not cached: each call prepares and measures the text again.
float TextLayoutEngine::PreferredWidth(std::string_view text, const TextStyle& style) {
    TextStyle unwrapped = style;
    unwrapped.wrap = false;
    Prepared prepared = Prepare(text, unwrapped);
    return MeasureAt(prepared, style.fontSizePx, UNBOUNDED_PX, UNBOUNDED_PX).width;
}

bool TextLayoutEngine::HasFonts() const {
    return library->HasFonts();
}

bool TextLayoutEngine::FontsComing(TextLanguage language) {
    return library->RequestFor(language);
}

void TextLayoutEngine::FilesArrived() {
    if (library->Arrived()) {
        // Without this, a holder that asks again after the generation moves would get the old
        // layout back from the cache.
        ClearCaches();
        ++generation_;
    }
}

void TextLayoutEngine::ClearCaches() {
    layoutCache.clear();
    bestFitCache.clear();
}

sdl::FontLibrary& TextLayoutEngine::fonts() {
    return *library;
}

TextLayoutEngine::Prepared TextLayoutEngine::Prepare(std::string_view text,
                                                     const TextStyle& style) {
    Prepared prepared;
    prepared.style = style;
    // Leaving the code points empty is what makes a text without fonts lay out to no lines.
    if (!library->HasFonts()) {
        return prepared;
    }
    const auto chain = library->Chain(style.bold, style.language);
    prepared.primaryFace = chain.front();
    prepared.codePoints = detail::DecodeUtf8(text);
    prepared.faces.resize(prepared.codePoints.size());
    prepared.emAdvances.resize(prepared.codePoints.size());
    prepared.glyphs.resize(prepared.codePoints.size());
    // No face yet, so a leading space or newline gets its face from the chain like any other
    // character.
    int previousFace = -1;
    for (std::size_t i = 0; i < prepared.codePoints.size(); ++i) {
        const char32_t c = prepared.codePoints[i].value;
        prepared.glyphs[i].codePoint = c;
        // Spaces stay in the run they are in, so a run is not split around every space.
        const bool keepsRun = (detail::IsBreakingSpace(c) || c == U'\n') && previousFace >= 0 &&
                              (c == U'\n' || library->Provides(previousFace, c));
        // A newline keeps the previous face unconditionally, a space when that face provides it.
        const int face = keepsRun ? previousFace : library->FaceFor(chain, c);
        prepared.faces[i] = face;
        prepared.emAdvances[i] = library->EmAdvance(face, c);
        previousFace = face;
    }
    return prepared;
}

// Leaves the advances for sizePx in prepared.glyphs, where Build reads them afterwards.
TextLayoutEngine::Measure TextLayoutEngine::MeasureAt(Prepared& prepared, int sizePx,
                                                      float boxWidth, float boxHeight) {
    Measure measure;
    if (prepared.codePoints.empty()) {
        return measure;
    }
    for (std::size_t i = 0; i < prepared.glyphs.size(); ++i) {
        prepared.glyphs[i].advance =
            library->ScaledAdvance(prepared.faces[i], sizePx, prepared.emAdvances[i]);
    }
    measure.lines = detail::BreakLines(prepared.glyphs, boxWidth, prepared.style.wrap);
    measure.metrics = library->MetricsOf(prepared.primaryFace, sizePx);
    measure.lineHeight = static_cast<float>(measure.metrics.lineSkip) * prepared.style.lineSpacing;
    const auto lineCount = static_cast<float>(measure.lines.size());
    measure.height =
        static_cast<float>(measure.metrics.height) + (lineCount - 1.f) * measure.lineHeight;
    bool widthFits = true;
    for (const auto& line : measure.lines) {
        measure.width = std::max(measure.width, line.width);
        measure.brokeWord = measure.brokeWord || line.brokeWord;
        widthFits = widthFits && line.width <= boxWidth + FIT_TOLERANCE_PX;
    }
    measure.fits =
        widthFits && !measure.brokeWord && measure.height <= boxHeight + FIT_TOLERANCE_PX;
    return measure;
}

// The text must be the one prepared was made from, because the byte offsets of its code points
// index into it.
TextLayout TextLayoutEngine::Build(std::string_view text, Prepared& prepared, int sizePx,
                                   float boxWidth, float boxHeight) {
    const Measure measure = MeasureAt(prepared, sizePx, boxWidth, boxHeight);
    TextLayout layout;
    layout.style = prepared.style;
    layout.style.fontSizePx = sizePx;
    layout.boxWidth = boxWidth;
    layout.boxHeight = boxHeight;
    layout.ascentPx = static_cast<float>(measure.metrics.ascent);
    layout.lineHeightPx = measure.lineHeight;
    // With no lines the height formula would count minus one gap, so the block is set to zero.
    layout.heightPx = measure.lines.empty() ? 0.f : measure.height;
    layout.widthPx = measure.width;
    layout.brokeWord = measure.brokeWord;
    layout.fits = measure.fits;
    const float top =
        AlignOffset(boxHeight - layout.heightPx, static_cast<int>(prepared.style.verticalAlign));
    const auto& cps = prepared.codePoints;
    for (std::size_t n = 0; n < measure.lines.size(); ++n) {
        const detail::LineSpan& span = measure.lines[n];
        TextLine line;
        line.width = span.width;
        line.x =
            AlignOffset(boxWidth - span.width, static_cast<int>(prepared.style.horizontalAlign));
        line.baselineY = top + layout.ascentPx + static_cast<float>(n) * measure.lineHeight;
        // An empty line is still added below, with its baseline but no text or runs, so later
        // lines keep their places.
        if (span.end > span.begin) {
            const std::uint32_t lineBegin = cps[span.begin].byteOffset;
            const std::uint32_t lineEnd =
                cps[span.end - 1].byteOffset + cps[span.end - 1].byteLength;
            line.text.assign(text.substr(lineBegin, lineEnd - lineBegin));
            float x = 0.f;
            for (std::size_t i = span.begin; i < span.end; ++i) {
                const int face = prepared.faces[i];
                // A run starts wherever the face changes, with its offset counted from the line's
                // start. Two letters and a space in one face, then two three-byte characters in
                // another, give runs at bytes 0 and 3 with lengths 3 and 6.
                if (line.runs.empty() || line.runs.back().fontFace != face) {
                    line.runs.push_back({cps[i].byteOffset - lineBegin, 0, face, x, 0.f});
                }
                TextRun& run = line.runs.back();
                // Measured afresh from the run's start to the end of this character.
                run.byteLength = cps[i].byteOffset + cps[i].byteLength - lineBegin - run.byteBegin;
                run.width += prepared.glyphs[i].advance;
                x += prepared.glyphs[i].advance;
            }
        }
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

}  // namespace engine
