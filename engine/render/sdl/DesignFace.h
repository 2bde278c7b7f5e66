#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/sdl/FontMetrics.h"
#include "engine/render/sdl/FreeTypeHandles.h"

namespace engine::sdl {

// One face of a font file read with FreeType for measuring only: which code points it has,
// their advances in ems and its line metrics at a pixel size. Nothing is loaded, hinted or
// rasterised, so asking is cheap and advances scale linearly with the size, as unhinted text
// is drawn.
class DesignFace {
public:
    // nullptr when the file or the face in it cannot be read.
    static std::unique_ptr<DesignFace> Open(const FreeTypeLibrary& library,
                                            const std::filesystem::path& path, long index);

    std::string FamilyName() const;
    long FaceCount() const;  // faces in the file (a collection has several)
    bool HasGlyph(char32_t c) const;
    // Advance of the glyph drawn for c (the missing-glyph box when there is none), in ems.
    float EmAdvance(char32_t c) const;
    // The metrics SDL_ttf gives a font of this face opened at sizePx.
    FontMetrics MetricsAt(int sizePx);

private:
    explicit DesignFace(FreeTypeFacePtr face);

    FreeTypeFacePtr face;
};

}  // namespace engine::sdl
