#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace engine::sdl {

struct FreeTypeDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

using FreeTypeFacePtr = std::unique_ptr<FT_FaceRec_, FreeTypeDeleter>;

// A FreeType library instance of our own, for reading font files without SDL_ttf.
class FreeTypeLibrary {
public:
    FreeTypeLibrary() : ok_(FT_Init_FreeType(&library) == 0) {}
    ~FreeTypeLibrary() {
        if (ok_) {
            FT_Done_FreeType(library);
        }
    }
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    bool ok() const { return ok_; }
    FT_Library get() const { return library; }

private:
    FT_Library library = nullptr;
    bool ok_;
};

}  // namespace engine::sdl
