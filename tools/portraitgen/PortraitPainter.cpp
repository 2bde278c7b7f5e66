/*
 * Draws a portrait from plain filled shapes and saves it as a PNG. The id alone picks the hue,
 * from which the background, figure and hair colours are made by changing saturation and value, so
 * the same arguments give the same picture. Shapes are painted back to front on one SDL surface,
 * which Paint hands to its caller and Write frees once the file is saved.
 */
#include "tools/portraitgen/PortraitPainter.h"

#include <SDL_image.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace Kestrova::PortraitGen {
namespace {

constexpr double GOLDEN_ANGLE_DEGREES = 137.508;
constexpr int DIGIT_CELL_PX = 10;  // one cell of the 3 x 5 digit grid
constexpr int MARGIN_PX = 16;

// 3 x 5 block digits, rows top to bottom, three bits a row (left cell highest).
constexpr std::array<std::uint16_t, 10> DIGITS = {
    0b111'101'101'101'111, 0b010'110'010'010'111, 0b111'001'111'100'111, 0b111'001'111'001'111,
    0b101'101'111'001'001, 0b111'100'111'001'111, 0b111'100'111'101'111, 0b111'001'010'010'010,
    0b111'101'111'101'111, 0b111'101'111'001'111};

struct Rgb {
    std::uint8_t r, g, b;
};

// Standard HSV conversion for a hue of zero or more, with saturation and value from 0 to 1. For
// hue 137.508, saturation 0.45 and value 0.92, h is about 2.29, so case 2 applies with c = 0.414,
// x = 0.121 and m = 0.506, giving the channels 129, 235 and 160.
Rgb FromHsv(double hueDegrees, double saturation, double value) {
    const double c = value * saturation;
    const double h = std::fmod(hueDegrees, 360.0) / 60.0;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    // Added to each channel, this lifts the strongest one to exactly value.
    const double m = value - c;
    const auto channel = [m](double v) {
        return static_cast<std::uint8_t>(std::lround((v + m) * 255.0));
    };
    return {channel(r), channel(g), channel(b)};
}

// Draws on a borrowed surface, which must outlive the canvas.
class Canvas {
public:
    explicit Canvas(SDL_Surface* surface) : surface(surface) {}

    void Fill(const SDL_Rect& rect, Rgb colour) {
        SDL_FillRect(surface, &rect, SDL_MapRGB(surface->format, colour.r, colour.g, colour.b));
    }
    // Filled ellipse, one row at a time (SDL_FillRect clips to the surface).
    void Ellipse(int cx, int cy, int rx, int ry, Rgb colour) {
        // The radius ry divides below, so it must not be zero. At the top and bottom rows t is -1
        // or 1, dx is 0 and the row is one pixel wide.
        for (int y = -ry; y <= ry; ++y) {
            const double t = static_cast<double>(y) / ry;
            const int dx = static_cast<int>(std::lround(rx * std::sqrt(1.0 - t * t)));
            Fill({cx - dx, cy + y, 2 * dx + 1, 1}, colour);
        }
    }
    // The value must not be negative, since a minus sign has no entry in DIGITS. Cell 0 is the top
    // left and sits in bit 14; cell 14 is the bottom right in bit 0.
    void Number(int value, int x, int y, Rgb colour) {
        const std::string digits = std::to_string(value);
        for (char digit : digits) {
            const std::uint16_t bits = DIGITS[static_cast<std::size_t>(digit - '0')];
            for (int cell = 0; cell < 15; ++cell) {
                if ((bits >> (14 - cell)) & 1u) {
                    Fill({x + (cell % 3) * DIGIT_CELL_PX, y + (cell / 3) * DIGIT_CELL_PX,
                          DIGIT_CELL_PX, DIGIT_CELL_PX},
                         colour);
                }
            }
            // Three cells for the digit and one as the gap: with 10 px cells, digits start 40 px
            // apart.
            x += 4 * DIGIT_CELL_PX;
        }
    }

private:
    SDL_Surface* surface;
};

}  // namespace

SurfacePtr PortraitPainter::Paint(int personId, bool female) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, SIZE_PX, SIZE_PX, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface == nullptr) {
        return nullptr;
    }
    const double hue = std::fmod(personId * GOLDEN_ANGLE_DEGREES, 360.0);
    const Rgb background = FromHsv(hue, 0.45, 0.92);
    const Rgb figure = FromHsv(hue, 0.6, 0.32);
    const Rgb hair = FromHsv(hue, 0.7, 0.18);
    Canvas canvas(surface.get());
    const int centre = SIZE_PX / 2;
    canvas.Fill({0, 0, SIZE_PX, SIZE_PX}, background);
    if (female) {
        // Goes under the figure: the ellipse is wider and reaches lower than the head, so a rim of
        // hair stays visible around it.
        canvas.Ellipse(centre, 150, 78, 100, hair);
    }
    // The centre lies below the lower edge, so just the top of the ellipse shows, starting at y =
    // 205. The neck covers 160 to 209 and so overlaps both the shoulders and the head, which ends
    // at 191.
    canvas.Ellipse(centre, SIZE_PX + 10, 125, 115, figure);  // shoulders
    canvas.Fill({centre - 24, 160, 48, 50}, figure);         // neck
    canvas.Ellipse(centre, 125, 56, 66, figure);             // head
    canvas.Number(personId, MARGIN_PX, MARGIN_PX, figure);
    return surface;
}

bool PortraitPainter::Write(int personId, bool female, const std::filesystem::path& file,
                            std::string& error) {
    const SurfacePtr surface = Paint(personId, female);
    if (surface == nullptr || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        // SDL_image reports through SDL's own error text, so one call covers a failed surface and
        // a failed save.
        error = file.string() + ": " + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace Kestrova::PortraitGen
