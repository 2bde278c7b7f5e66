#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/FontSettings.h"
#include "engine/render/TextStyle.h"
#include "engine/render/sdl/FontMetrics.h"
#include "engine/render/sdl/SdlHandles.h"

namespace engine::sdl {

class DesignFace;

// Finds the Noto faces on the system and answers which face of a fallback chain draws a code
// point. A face is read only when first asked about, so the big CJK collections stay closed
// for texts that need none of them. Measuring reads each face once (advances in ems, scaled
// to any size); drawing opens each face once with SDL_ttf and resizes it, unhinted, so drawn
// advances scale the same way. Main thread only. A face is a small
// integer id; fonts, metrics, coverage and advances are cached for the library's lifetime.
class FontLibrary {
public:
    using Metrics = FontMetrics;

    explicit FontLibrary(const FontSettings& settings);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // A face whose file is on its way (the web serves the CJK collection beside the page) draws
    // nothing until it is here. RequestFor asks for the CJK faces a language puts first: true
    // while they are coming. Arrived: true once when some face that was on its way has come
    // (or failed), so what was laid out without it is laid out again.
    bool RequestFor(TextLanguage language);
    bool Arrived();

    // False when not even the primary face was found: text then measures empty and draws nothing.
    bool HasFonts() const;
    // Face ids tried in order for a style, primary first; only faces whose file exists.
    std::span<const int> Chain(bool bold, TextLanguage language) const;
    // The first face of the chain that has a glyph for c; the primary face when none has.
    int FaceFor(std::span<const int> chain, char32_t c);
    bool Provides(int face, char32_t c);

    // The face's font for drawing, set to a pixel size (nullptr when it cannot be opened). Each
    // face has one font: it keeps that size until the next Get of the same face.
    TTF_Font* Get(int face, int sizePx);
    const Metrics& MetricsOf(int face, int sizePx);
    // Advance of c in ems (0 for line breaks), read once per face and code point.
    float EmAdvance(int face, char32_t c);
    // An advance in ems at a pixel size, as drawing spaces the glyphs.
    float ScaledAdvance(int face, int sizePx, float emAdvance) const;

    std::string FaceName(int face) const;
    std::filesystem::path FacePath(int face) const;  // empty when the face was not found

private:
    struct Face;

    Face* Known(int face) const;
    // The face with its design data read (on first use); nullptr when unreadable.
    Face* Measured(int face);
    FontPtr OpenDrawFont(Face& face, int sizePx);
    std::optional<unsigned> FamilyIndex(const Face& face) const;
    void WarnMissingGlyph(char32_t c);

    TtfInit ttf;
    std::vector<std::unique_ptr<Face>> faces;
    std::vector<int> chains[2][4];
    std::unordered_map<std::uint32_t, Metrics> metrics;
    std::unordered_set<char32_t> warnedGlyphs;
    std::vector<int> awaited;  // faces whose files had not come at the last look
};

}  // namespace engine::sdl
