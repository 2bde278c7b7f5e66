/*
 * Draws laid-out text by rasterising each run once with SDL_ttf and copying the kept texture from
 * then on. Draw works out the device size, skips lines that MayShow rules out, gets each run from
 * Raster and sets it on its baseline. Raster keeps its results by text, face, size and colour, and
 * stamps them with the current frame for the sweep in EndFrame.
 */
#include "engine/render/sdl/TextPainter.h"

#include <cmath>
#include <cstring>

#include "engine/render/detail/Utf8.h"
#include "engine/render/sdl/FontLibrary.h"

namespace engine::sdl {

namespace {

// ISO 15924 tag of the first character that has a script, for HarfBuzz.
const char* ScriptOf(std::string_view text) {
    // Characters outside the ranges below, such as digits and spaces, are passed over: "12 км"
    // gives "Cyrl". In mixed text the first match decides for the whole run.
    for (const auto& cp : detail::DecodeUtf8(text)) {
        const char32_t c = cp.value;
        if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0x24F)) {
            return "Latn";
        }
        if (c >= 0x400 && c <= 0x52F) {
            return "Cyrl";
        }
        if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) ||
            (c >= 0x3130 && c <= 0x318F)) {
            return "Hang";
        }
        if (c >= 0x3040 && c <= 0x309F) {
            return "Hira";
        }
        if (c >= 0x30A0 && c <= 0x30FF) {
            return "Kana";
        }
        if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0x20000 && c <= 0x3FFFF)) {
            return "Hani";
        }
    }
    // The tag for an undetermined script, given for empty text, digits alone or scripts not listed
    // above.
    return "Zyyy";
}

// The tail has a fixed length, one zero byte and three 4-byte fields (the 13 reserved), so
// different inputs cannot give the same key. Alpha is left out, which lets a fading text keep one
// texture. Colour (255, 128, 0) packs to 33023.
std::string KeyOf(int face, int sizePx, SDL_Color color, std::string_view text) {
    std::string key;
    key.reserve(text.size() + 13);
    key.append(text);
    key.push_back('\0');
    const std::int32_t fields[3]{face, sizePx, color.r | (color.g << 8) | (color.b << 16)};
    key.append(reinterpret_cast<const char*>(fields), sizeof fields);
    return key;
}

}  // namespace

// One rasterised run. A null texture records that the text could not be drawn, and such an entry
// counts 0 bytes.
struct TextPainter::Entry {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    int ascent = 0;  // of the font it was drawn with: the baseline's row in the texture
    std::uint64_t lastFrame = 0;
    std::size_t bytes = 0;
};

TextPainter::TextPainter(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer(renderer), fonts(fonts) {}

// Defined here, where Entry is a complete type, because destroying the cache destroys its entries.
TextPainter::~TextPainter() = default;

void TextPainter::Draw(const TextLayout& layout, const detail::CanvasTransform& transform,
                       const RectF& box, SDL_Color color, const SDL_Rect& clip, float glyphScale) {
    if (color.a == 0) {
        return;
    }
    // Glyphs are rasterised at their final size instead of being stretched: 16 px at scale 1.5
    // gives 24. Tiny scales would round to 0, hence the minimum.
    const int sizePx =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(layout.style.fontSizePx) *
                                                 transform.scale() * glyphScale)));
    for (const TextLine& line : layout.lines) {
        if (!MayShow(line, transform, box, sizePx, glyphScale, clip)) {
            continue;  // off screen (a scrolled list): not rasterised at all
        }
        for (const TextRun& run : line.runs) {
            // The run's offsets count bytes of the UTF-8 line, not characters.
            const auto text = std::string_view(line.text).substr(run.byteBegin, run.byteLength);
            const Entry* entry = Raster(run.fontFace, sizePx, color, text);
            if (entry == nullptr) {
                continue;
            }
            // Run positions are relative to the line, and glyphScale enlarges them from the box's
            // corner, so the spacing grows with the glyphs.
            const PointF origin = transform.ToDevice(
                PointF{box.x + (line.x + run.x) * glyphScale, box.y + line.baselineY * glyphScale});
            // Rounded to whole pixels so the copy stays sharp. A baseline at 100.4 with ascent 18
            // puts the top row at 82.
            const SDL_Rect place{static_cast<int>(std::lround(origin.x)),
                                 static_cast<int>(std::lround(origin.y)) - entry->ascent,
                                 entry->width, entry->height};
            // Set on each draw, since the same texture may serve draws of different opacity.
            SDL_SetTextureAlphaMod(entry->texture.get(), color.a);
            SDL_RenderCopy(renderer, entry->texture.get(), nullptr, &place);
        }
    }
}

// A cheap estimate made without rasterising: a line let through may still fall outside the clip.
bool TextPainter::MayShow(const TextLine& line, const detail::CanvasTransform& transform,
                          const RectF& box, int sizePx, float glyphScale,
                          const SDL_Rect& clip) const {
    // Also guards front() below, which needs at least one run.
    if (line.runs.empty()) {
        return false;
    }
    const PointF origin = transform.ToDevice(
        PointF{box.x + line.x * glyphScale, box.y + line.baselineY * glyphScale});
    const auto& metrics = fonts.MetricsOf(line.runs.front().fontFace, sizePx);
    // Grown by the size on every side: glyphs may reach a little beyond their advances.
    const float margin = static_cast<float>(sizePx);
    // The metrics are already in device pixels for sizePx, while line.width further down is in
    // layout units and still needs both scales. With ascent 18, size 20 and a clip ending at 600,
    // a baseline at 630 gives a top of 592 and is drawn; one at 640 gives 602 and is skipped.
    const float top = origin.y - static_cast<float>(metrics.ascent) - margin;
    const float bottom = origin.y + static_cast<float>(metrics.descent) + margin;
    const float left = origin.x - margin;
    const float right = origin.x + line.width * transform.scale() * glyphScale + margin;
    return bottom > static_cast<float>(clip.y) && top < static_cast<float>(clip.y + clip.h) &&
           right > static_cast<float>(clip.x) && left < static_cast<float>(clip.x + clip.w);
}

void TextPainter::EndFrame() {
    sweep.EndFrame(cache);
}

const TextPainter::Entry* TextPainter::Raster(int face, int sizePx, SDL_Color color,
                                              std::string_view text) {
    std::string key = KeyOf(face, sizePx, color, text);
    if (auto it = cache.find(key); it != cache.end()) {
        it->second.lastFrame = sweep.frame();
        // A remembered failure is answered without trying again for as long as its entry is kept.
        return it->second.texture != nullptr ? &it->second : nullptr;
    }
    Entry entry;
    entry.lastFrame = sweep.frame();
    if (TTF_Font* font = fonts.Get(face, sizePx)) {
        // The script is a setting of the font, which other runs use too, so it is set before every
        // rendering.
        TTF_SetFontScriptName(font, ScriptOf(text));
        entry.ascent = TTF_FontAscent(font);
        // SDL_ttf reads up to a zero byte, but the view is a slice of the line and would run on
        // into the next run.
        const std::string zeroTerminated(text);
        // Rendered opaque; Draw applies the colour's alpha to the texture.
        SurfacePtr surface(TTF_RenderUTF8_Blended(font, zeroTerminated.c_str(),
                                                  SDL_Color{color.r, color.g, color.b, 255}));
        if (surface != nullptr) {
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
            entry.width = surface->w;
            entry.height = surface->h;
            if (entry.texture != nullptr) {
                entry.bytes =
                    static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
                SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            }
        }
    }
    // Done before the entry is stored, so that making room cannot drop it. Failures are stored as
    // well. The pointer returned outlasts a growing map but not the entry's removal, so Draw uses
    // it before asking for the next run.
    sweep.MakeRoom(cache, entry.bytes);
    sweep.Added(entry.bytes);
    const auto& stored = cache.emplace(std::move(key), std::move(entry)).first->second;
    return stored.texture != nullptr ? &stored : nullptr;
}

}  // namespace engine::sdl
