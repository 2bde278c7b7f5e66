#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Kestrova::PortraitGen {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Paints the stand-in portrait of a test person: SIZE_PX square, a background hue of its own
// (stepped by the golden angle, so persons with neighbouring ids differ most), a
// head-and-shoulders silhouette (with long hair for women) and the id in block digits, so a
// screenshot tells the persons apart on a machine without the portrait pack.
class PortraitPainter {
public:
    static constexpr int SIZE_PX = 310;

    // Null when SDL cannot make the surface.
    static SurfacePtr Paint(int personId, bool female);
    // Paints and writes `file` as PNG; false, with SDL's reason in `error`, when it cannot.
    static bool Write(int personId, bool female, const std::filesystem::path& file,
                      std::string& error);
};

}  // namespace Kestrova::PortraitGen
