#include "engine/render/sdl/DesignFace.h"

#include FT_ADVANCES_H

namespace engine::sdl {

namespace {

// Whole pixels of a 26.6 value rounded up, the way SDL_ttf rounds its metrics.
int CeilPixels(FT_Long value) {
    return static_cast<int>(((value + 63) & -64) / 64);
}

}  // namespace

std::unique_ptr<DesignFace> DesignFace::Open(const FreeTypeLibrary& library,
                                             const std::filesystem::path& path, long index) {
    if (!library.ok()) {
        return nullptr;
    }
    FT_Face raw = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), index, &raw) != 0 || raw == nullptr) {
        return nullptr;
    }
    FreeTypeFacePtr face(raw);
    if (!FT_IS_SCALABLE(face.get()) || face->units_per_EM == 0) {
        return nullptr;
    }
    return std::unique_ptr<DesignFace>(new DesignFace(std::move(face)));
}

DesignFace::DesignFace(FreeTypeFacePtr face) : face(std::move(face)) {}

std::string DesignFace::FamilyName() const {
    return face->family_name != nullptr ? face->family_name : "";
}

long DesignFace::FaceCount() const {
    return face->num_faces;
}

bool DesignFace::HasGlyph(char32_t c) const {
    return FT_Get_Char_Index(face.get(), c) != 0;
}

float DesignFace::EmAdvance(char32_t c) const {
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face.get(), FT_Get_Char_Index(face.get(), c), FT_LOAD_NO_SCALE, &advance) !=
        0) {
        return 0.f;
    }
    return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

FontMetrics DesignFace::MetricsAt(int sizePx) {
    // The same request and rounding as SDL_ttf at its default 72 dpi (one point, one pixel).
    if (FT_Set_Char_Size(face.get(), 0, static_cast<FT_F26Dot6>(sizePx) * 64, 0, 0) != 0) {
        return {};
    }
    const FT_Fixed scale = face->size->metrics.y_scale;
    FontMetrics metrics;
    metrics.ascent = CeilPixels(FT_MulFix(face->ascender, scale));
    metrics.descent = -CeilPixels(FT_MulFix(face->descender, scale));
    metrics.height = CeilPixels(FT_MulFix(face->ascender - face->descender, scale));
    metrics.lineSkip = CeilPixels(FT_MulFix(face->height, scale));
    return metrics;
}

}  // namespace engine::sdl
