/*
 * Checks the icon set both as names and as pixels. One test resolves each icon's resource path to
 * a packaged file, decodes it into a fixed 32-bit format and counts its drawn and coloured pixels;
 * the other only compares the paths as strings. Both walk Icons::All(), so an icon absent from
 * that list goes untested.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/platform/Resources.h"
#include "look/Icons.h"

namespace Kestrova::Look {
namespace {

// SDL surfaces must go back through SDL_FreeSurface, not delete.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

constexpr int ICON_SIZE_PX = 256;  // what each file declares; screens draw them smaller
constexpr int APP_ICON_SIZE_PX = 512;

// Converting to ARGB8888 lets the test read each pixel as one Uint32 with alpha in the top byte,
// whatever the file's own format. The decoded surface is freed on return; the caller owns the
// converted one, or gets null if either step fails.
SurfacePtr LoadArgb(const std::string& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (loaded == nullptr) {
        return nullptr;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Every icon is packaged, decodes through SDL2_image at its full size, draws something, and
// (all but the app icon) is pure white wherever it is not transparent, so tinting gives
// exactly the theme's colour.
TEST(IconsTest, EveryIconLoadsAtFullSizeAndIsTintable) {
    for (Icon icon : Icons::All()) {
        const std::string name(ToString(icon));
        const auto file = engine::Resources::FindPicture(Icons::ResourcePath(icon));
        ASSERT_TRUE(file.has_value()) << name;
        SurfacePtr surface = LoadArgb(file->string());
        ASSERT_NE(surface, nullptr) << name << ": " << IMG_GetError();
        const int expected = icon == Icon::AppIcon ? APP_ICON_SIZE_PX : ICON_SIZE_PX;
        EXPECT_EQ(surface->w, expected) << name;
        EXPECT_EQ(surface->h, expected) << name;

        int drawn = 0;
        int coloured = 0;
        const auto* pixels = static_cast<const Uint32*>(surface->pixels);
        // Pitch is the row length in bytes and may include padding, so rows are stepped by it and
        // not by the width.
        const int stride = surface->pitch / 4;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                const Uint32 p = pixels[y * stride + x];
                // Pixels less than about half opaque are ignored: alpha 127 is skipped, 128
                // counts.
                if ((p >> 24) < 128) {
                    continue;
                }
                ++drawn;
                coloured += (p & 0xFFFFFFu) != 0xFFFFFFu ? 1 : 0;
            }
        }
        // For a 256 px icon this is 65536 / 50 = 1310, so at least 1311 drawn pixels are needed.
        const int total = surface->w * surface->h;
        EXPECT_GT(drawn, total / 50) << name << " draws almost nothing";
        if (icon != Icon::AppIcon) {
            EXPECT_EQ(coloured, 0) << name << " is not single-colour white";
        }
    }
}

TEST(IconsTest, ResourcePathsAreUniqueAndUnderIcons) {
    std::set<std::string> paths;
    for (Icon icon : Icons::All()) {
        const std::string path = Icons::ResourcePath(icon);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(path.rfind("Icons/", 0), 0u) << path;
        EXPECT_TRUE(paths.insert(path).second) << path;
    }
}

}  // namespace
}  // namespace Kestrova::Look
