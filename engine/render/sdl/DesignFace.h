#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/sdl/FontMetrics.h"
#include "engine/render/sdl/HarfBuzzHandles.h"

namespace engine::sdl {

// One face of a font file read for measuring only: which code points it has, their advances
// in ems and its line metrics at a pixel size. HarfBuzz reads the tables it is asked about
// straight from the mapped file, so opening even a big CJK collection costs little, and
// nothing is hinted or rasterised: advances scale linearly with the size, as unhinted text
// is drawn.
class DesignFace {
public:
    // nullptr when the file or the face in it cannot be read.
    static std::unique_ptr<DesignFace> Open(const std::filesystem::path& path, unsigned index);

    std::string FamilyName() const;
    unsigned FaceCount() const;  // faces in the file (a collection has several)
    bool HasGlyph(char32_t c) const;
    // Advance of the glyph drawn for c (the missing-glyph box when there is none), in ems.
    float EmAdvance(char32_t c) const;
    // The metrics SDL_ttf gives a font of this face opened at sizePx.
    FontMetrics MetricsAt(int sizePx) const;

private:
    struct LineMetrics {
        int ascender = 0;  // font units, descender negative
        int descender = 0;
        int lineGap = 0;
    };

    DesignFace(HbBlobPtr blob, HbFacePtr face, HbFontPtr font);
    LineMetrics ReadLineMetrics() const;

    HbBlobPtr blob;
    HbFacePtr face;
    HbFontPtr font;
    unsigned unitsPerEm;
    LineMetrics line;
};

}  // namespace engine::sdl
