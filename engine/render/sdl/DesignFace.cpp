#include "engine/render/sdl/DesignFace.h"

#include <hb-ot.h>

#include <array>
#include <cstdint>

namespace engine::sdl {

namespace {

constexpr std::int64_t ONE_16_16 = 0x10000;

// FreeType's 16.16 fixed-point products and quotients, rounded as FreeType rounds them, so the
// metrics come out exactly as SDL_ttf computes them from FreeType's scaled values.
std::int64_t MulFix(std::int64_t a, std::int64_t b) {
    const std::int64_t product = a * b;
    return (product + 0x8000 - (product < 0 ? 1 : 0)) >> 16;
}

std::int64_t DivFix(std::int64_t a, std::int64_t b) {
    return (a * ONE_16_16 + b / 2) / b;
}

// Whole pixels of a 26.6 value, rounded up.
int CeilPixels(std::int64_t value) {
    return static_cast<int>(((value + 63) & -64) / 64);
}

int ReadInt16(const char* data, unsigned offset) {
    const auto high = static_cast<std::uint8_t>(data[offset]);
    const auto low = static_cast<std::uint8_t>(data[offset + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((high << 8) | low));
}

std::string NameOf(hb_face_t* face, hb_ot_name_id_t id) {
    unsigned length = hb_ot_name_get_utf8(face, id, HB_LANGUAGE_INVALID, nullptr, nullptr);
    if (length == 0) {
        return {};
    }
    std::string name(length + 1, '\0');
    ++length;
    hb_ot_name_get_utf8(face, id, HB_LANGUAGE_INVALID, &length, name.data());
    name.resize(length);
    return name;
}

}  // namespace

std::unique_ptr<DesignFace> DesignFace::Open(const std::filesystem::path& path, unsigned index) {
    HbBlobPtr blob(hb_blob_create_from_file_or_fail(path.c_str()));
    if (blob == nullptr || index >= hb_face_count(blob.get())) {
        return nullptr;
    }
    HbFacePtr face(hb_face_create(blob.get(), index));
    if (hb_face_get_upem(face.get()) == 0 || hb_face_get_glyph_count(face.get()) == 0) {
        return nullptr;
    }
    HbFontPtr font(hb_font_create(face.get()));
    return std::unique_ptr<DesignFace>(
        new DesignFace(std::move(blob), std::move(face), std::move(font)));
}

DesignFace::DesignFace(HbBlobPtr blob, HbFacePtr face, HbFontPtr font)
    : blob(std::move(blob)),
      face(std::move(face)),
      font(std::move(font)),
      unitsPerEm(hb_face_get_upem(this->face.get())),
      line(ReadLineMetrics()) {}

std::string DesignFace::FamilyName() const {
    // The typographic family first, as FreeType names a face.
    std::string name = NameOf(face.get(), HB_OT_NAME_ID_TYPOGRAPHIC_FAMILY);
    return name.empty() ? NameOf(face.get(), HB_OT_NAME_ID_FONT_FAMILY) : name;
}

unsigned DesignFace::FaceCount() const {
    return hb_face_count(blob.get());
}

bool DesignFace::HasGlyph(char32_t c) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font.get(), c, &glyph) != 0 && glyph != 0;
}

float DesignFace::EmAdvance(char32_t c) const {
    hb_codepoint_t glyph = 0;
    if (hb_font_get_nominal_glyph(font.get(), c, &glyph) == 0) {
        glyph = 0;
    }
    // The font's scale is its units per em, so the advance comes in font units.
    const hb_position_t advance = hb_font_get_glyph_h_advance(font.get(), glyph);
    return static_cast<float>(advance) / static_cast<float>(unitsPerEm);
}

FontMetrics DesignFace::MetricsAt(int sizePx) const {
    // SDL_ttf asks FreeType for sizePx at 72 dpi, then rounds the scaled values up.
    const std::int64_t scale = DivFix(static_cast<std::int64_t>(sizePx) * 64, unitsPerEm);
    FontMetrics metrics;
    metrics.ascent = CeilPixels(MulFix(line.ascender, scale));
    metrics.descent = -CeilPixels(MulFix(line.descender, scale));
    metrics.height = CeilPixels(MulFix(line.ascender - line.descender, scale));
    metrics.lineSkip = CeilPixels(MulFix(line.ascender - line.descender + line.lineGap, scale));
    return metrics;
}

// The horizontal header's values, which FreeType takes for a face's ascender, descender and
// line height; the OS/2 values only when the header has none.
DesignFace::LineMetrics DesignFace::ReadLineMetrics() const {
    LineMetrics values;
    HbBlobPtr hhea(hb_face_reference_table(face.get(), HB_TAG('h', 'h', 'e', 'a')));
    unsigned length = 0;
    const char* data = hb_blob_get_data(hhea.get(), &length);
    if (data != nullptr && length >= 10) {
        values = {ReadInt16(data, 4), ReadInt16(data, 6), ReadInt16(data, 8)};
    }
    if (values.ascender == 0 && values.descender == 0) {
        hb_font_extents_t extents{};
        hb_font_get_h_extents(font.get(), &extents);
        values = {extents.ascender, extents.descender, extents.line_gap};
    }
    return values;
}

}  // namespace engine::sdl
