#pragma once

#include <hb.h>

#include <memory>

namespace engine::sdl {

// unique_ptr owners for HarfBuzz objects, each released with its own destroy call.
struct HarfBuzzDeleter {
    void operator()(hb_blob_t* p) const { hb_blob_destroy(p); }
    void operator()(hb_face_t* p) const { hb_face_destroy(p); }
    void operator()(hb_font_t* p) const { hb_font_destroy(p); }
};

using HbBlobPtr = std::unique_ptr<hb_blob_t, HarfBuzzDeleter>;
using HbFacePtr = std::unique_ptr<hb_face_t, HarfBuzzDeleter>;
using HbFontPtr = std::unique_ptr<hb_font_t, HarfBuzzDeleter>;

}  // namespace engine::sdl
