// kestrova_contact_sheet: lays store pictures side by side, scaled to one height, on one PNG,
// to look over a language's screens at a glance.
//
//   kestrova_contact_sheet OUT.png COLUMNS HEIGHT_PX PICTURE.png...
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr int GAP_PX = 12;
constexpr Uint8 GAP_GREY = 64;

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// Accepts text that is wholly a number above zero: "12x", "0" and an empty text are refused.
bool ParsePositive(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && out > 0;
}

}  // namespace

int main(int argc, char** argv) {
    int columns = 0;
    int height = 0;
    // At least one picture is required, which keeps count and columns above zero for the divisions
    // below.
    if (argc < 5 || !ParsePositive(argv[2], columns) || !ParsePositive(argv[3], height)) {
        std::fprintf(stderr, "usage: %s OUT.png COLUMNS HEIGHT_PX PICTURE.png...\n", argv[0]);
        return 2;
    }
    std::vector<SurfacePtr> pictures;
    // All pictures are loaded before the sheet is made, because its size depends on the widest one
    // after scaling. Starting at 1 keeps the cell from having no width.
    int cellWidth = 1;
    for (int i = 4; i < argc; ++i) {
        SurfacePtr picture(IMG_Load(argv[i]));
        if (picture == nullptr || picture->h <= 0) {
            std::fprintf(stderr, "cannot read %s: %s\n", argv[i], IMG_GetError());
            return 1;
        }
        // Width at the common height, rounded down: a 1080 x 1920 picture at height 480 becomes
        // 270 wide.
        cellWidth = std::max(cellWidth, picture->w * height / picture->h);
        pictures.push_back(std::move(picture));
    }
    const int count = static_cast<int>(pictures.size());
    // Fewer pictures than columns would leave empty cells on the right.
    columns = std::min(columns, count);
    // Rounds up, so a part-filled last row counts: 7 pictures in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    // Each cell brings one gap and the far edge one more: 3 columns of 270 px take 3 * 282 + 12 =
    // 858 px.
    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, columns * (cellWidth + GAP_PX) + GAP_PX,
                                                    rows * (height + GAP_PX) + GAP_PX, 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (sheet == nullptr) {
        std::fprintf(stderr, "cannot make the sheet: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, GAP_GREY, GAP_GREY, GAP_GREY));
    for (int i = 0; i < count; ++i) {
        SDL_Surface* picture = pictures[static_cast<std::size_t>(i)].get();
        // Must be the same formula as the one behind cellWidth; otherwise a picture could outgrow
        // its cell.
        const int width = picture->w * height / picture->h;
        // Cells fill row by row, and a picture narrower than the cell is centred in it: 270 px in
        // a 400 px cell moves 65 px to the right.
        SDL_Rect cell{GAP_PX + (i % columns) * (cellWidth + GAP_PX) + (cellWidth - width) / 2,
                      GAP_PX + (i / columns) * (height + GAP_PX), width, height};
        SDL_BlitScaled(picture, nullptr, sheet.get(), &cell);
    }
    if (IMG_SavePNG(sheet.get(), argv[1]) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    return 0;
}
