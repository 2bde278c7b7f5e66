#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/FontSettings.h"
#include "engine/render/TextStyle.h"
#include "engine/render/sdl/SdlHandles.h"

namespace engine::sdl {

// Finds the Noto faces on the system, opens them per pixel size on demand and answers which
// face of a fallback chain draws a code point. Main thread only. A face is a small integer id;
// sized fonts, metrics, coverage and advances are cached for the library's lifetime.
class FontLibrary {
public:
    struct Metrics {
        int ascent = 0;
        int descent = 0;  // positive, below the baseline
        int height = 0;
        int lineSkip = 0;
    };

    explicit FontLibrary(const FontSettings& settings);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when not even the primary face was found: text then measures empty and draws nothing.
    bool HasFonts() const;
    // Face ids tried in order for a style, primary first; only faces whose file exists.
    std::span<const int> Chain(bool bold, TextLanguage language) const;
    // The first face of the chain that has a glyph for c; the primary face when none has.
    int FaceFor(std::span<const int> chain, char32_t c);
    bool Provides(int face, char32_t c);

    // The face opened at a pixel size (nullptr when it cannot be opened).
    TTF_Font* Get(int face, int sizePx);
    const Metrics& MetricsOf(int face, int sizePx);
    float Advance(int face, int sizePx, char32_t c);

    std::string FaceName(int face) const;
    std::filesystem::path FacePath(int face) const;  // empty when the face was not found

private:
    struct Face;
    struct SizedFont;

    SizedFont* Sized(int face, int sizePx);
    int ResolveIndex(Face& face);
    void WarnMissingGlyph(char32_t c);

    TtfInit ttf;
    std::vector<std::unique_ptr<Face>> faces;
    std::vector<int> chains[2][4];
    std::unordered_map<std::uint32_t, std::unique_ptr<SizedFont>> sized;
    std::unordered_set<char32_t> warnedGlyphs;
};

}  // namespace engine::sdl
