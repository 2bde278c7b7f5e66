/*
 * Draws rounded rectangles and outlines as plain rectangles plus four square corner textures. Fill
 * and Outline first limit the radius to what the shape can hold, paint the straight parts, then
 * take masks from CornersFor and tint them in DrawCorners. CornersFor reuses cached masks or has
 * MakeCorners compute them. Outside these calls the renderer's draw blend mode is left at
 * blending, which translucent shapes rely on.
 */
#include "engine/render/sdl/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::sdl {

namespace {

// Bounds the memory of a mask set, which grows with the square of the radius, and keeps the radius
// within its 16 bits of the cache key.
constexpr int MAX_RADIUS_PX = 2048;

// A ramp one pixel wide centred on the edge: for radius 10, a distance of 9.5 gives 1, 10 gives
// 0.5 and 10.5 gives 0.
float Coverage(float radius, float distance) {
    return std::clamp(radius - distance + 0.5f, 0.f, 1.f);
}

// Alpha of the top-left corner cell (x, y) of a quarter disc (thickness 0) or ring.
std::uint8_t CornerAlpha(int x, int y, int radius, int thickness) {
    // Measured from the cell's centre to the disc's centre, which is the cell square's
    // bottom-right corner. For radius 4, cell (1, 1) is 3.54 away and gets alpha 246; cell (0, 0)
    // is 4.95 away and gets 0.
    const float dx = static_cast<float>(radius) - (static_cast<float>(x) + 0.5f);
    const float dy = static_cast<float>(radius) - (static_cast<float>(y) + 0.5f);
    const float distance = std::sqrt(dx * dx + dy * dy);
    float alpha = Coverage(static_cast<float>(radius), distance);
    if (thickness > 0) {
        // Taking away the inner disc leaves the ring. With the thickness equal to the radius the
        // inner disc covers no cell centre, and the corner is solid.
        alpha -= Coverage(static_cast<float>(radius - thickness), distance);
    }
    return static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.f, 1.f) * 255.f));
}

}  // namespace

ShapePainter::ShapePainter(SDL_Renderer* renderer) : renderer(renderer) {}

void ShapePainter::Fill(const SDL_Rect& rect, int radiusPx, SDL_Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a == 0) {
        return;
    }
    // Half the shorter side is the most that fits: radius 20 on 100 x 30 becomes 15. A negative
    // radius becomes 0.
    const int r = std::clamp(radiusPx, 0, std::min({rect.w / 2, rect.h / 2, MAX_RADIUS_PX}));
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    // Opaque fills skip per-pixel blending, which the software renderer pays for dearly.
    if (color.a == 255) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    }
    // A full-height middle and two side strips between the corners: 100 x 30 with r = 10 gives 80
    // x 30 and twice 10 x 10.
    FillRect(rect.x + r, rect.y, rect.w - 2 * r, rect.h);
    FillRect(rect.x, rect.y + r, r, rect.h - 2 * r);
    FillRect(rect.x + rect.w - r, rect.y + r, r, rect.h - 2 * r);
    // Translucent fills set no mode themselves and need to find this one.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (r == 0) {
        return;
    }
    if (const Corners* corners = CornersFor(r, 0)) {
        DrawCorners(*corners, rect, r, color);
    }
}

void ShapePainter::Outline(const SDL_Rect& rect, int radiusPx, int thicknessPx, SDL_Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a == 0 || thicknessPx <= 0) {
        return;
    }
    // Opposite edges may meet but not overlap: thickness 8 on a height of 10 becomes 5. A side of
    // one pixel gives 0, and nothing is drawn.
    const int t = std::min({thicknessPx, rect.w / 2, rect.h / 2});
    if (t <= 0) {
        return;
    }
    // A corner narrower than the line would leave a notch; round it at least by the thickness.
    int r = radiusPx > 0 ? std::max(radiusPx, t) : 0;
    r = std::min({r, rect.w / 2, rect.h / 2, MAX_RADIUS_PX});
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    if (color.a == 255) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    }
    FillEdges(rect, r, t);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (r == 0) {
        return;
    }
    if (const Corners* corners = CornersFor(r, t)) {
        DrawCorners(*corners, rect, r, color);
    }
}

void ShapePainter::FillEdges(const SDL_Rect& rect, int r, int t) {
    // Square corners belong to the top and bottom edges here, so the sides are shortened by t. The
    // layout below would paint them twice, which shows in a translucent colour.
    if (r == 0) {
        FillRect(rect.x, rect.y, rect.w, t);
        FillRect(rect.x, rect.y + rect.h - t, rect.w, t);
        FillRect(rect.x, rect.y + t, t, rect.h - 2 * t);
        FillRect(rect.x + rect.w - t, rect.y + t, t, rect.h - 2 * t);
        return;
    }
    FillRect(rect.x + r, rect.y, rect.w - 2 * r, t);
    FillRect(rect.x + r, rect.y + rect.h - t, rect.w - 2 * r, t);
    FillRect(rect.x, rect.y + r, t, rect.h - 2 * r);
    FillRect(rect.x + rect.w - t, rect.y + r, t, rect.h - 2 * r);
}

void ShapePainter::EndBake() {
    // Only the end of the outermost bake frees the masks, and an end without a beginning is
    // ignored.
    if (baking > 0 && --baking == 0) {
        passing = Corners{};
    }
}

// The result is nullptr when a texture cannot be made; the shape is then drawn without its
// corners. Radius 12 and thickness 2 give the key 786434 (12 * 65536 + 2).
const ShapePainter::Corners* ShapePainter::CornersFor(int radiusPx, int thicknessPx) {
    const auto key =
        (static_cast<std::uint32_t>(radiusPx) << 16) | static_cast<std::uint32_t>(thicknessPx);
    if (auto it = cornerCache.find(key); it != cornerCache.end()) {
        it->second.lastFrame = sweep.frame();
        return &it->second;
    }
    Corners corners;
    if (!MakeCorners(radiusPx, thicknessPx, corners)) {
        return nullptr;
    }
    if (baking > 0) {
        // Replaces the set before it, so the pointer holds only until the next masks are made or
        // the bake ends. Callers draw with it at once.
        passing = std::move(corners);
        return &passing;
    }
    // Room is made before the new masks enter the map, so they cannot be dropped themselves. The
    // pointer returned stays valid when the map grows.
    sweep.MakeRoom(cornerCache, corners.bytes);
    sweep.Added(corners.bytes);
    corners.lastFrame = sweep.frame();
    return &cornerCache.emplace(key, std::move(corners)).first->second;
}

bool ShapePainter::MakeCorners(int radiusPx, int thicknessPx, Corners& corners) const {
    const int r = radiusPx;
    std::vector<std::uint32_t> mask(static_cast<std::size_t>(r * r));
    for (int y = 0; y < r; ++y) {
        for (int x = 0; x < r; ++x) {
            // White with the coverage as alpha, so that one mask can take on any colour when it is
            // drawn.
            mask[static_cast<std::size_t>(y * r + x)] =
                (static_cast<std::uint32_t>(CornerAlpha(x, y, r, thicknessPx)) << 24) | 0xFFFFFFu;
        }
    }
    std::vector<std::uint32_t> flipped(mask.size());
    for (int corner = 0; corner < 4; ++corner) {
        // Odd corners are on the right and the last two at the bottom, the order DrawCorners
        // places them in. With r = 4, column 0 of a right corner reads column 3 of the mask.
        const bool flipX = corner == 1 || corner == 3;
        const bool flipY = corner >= 2;
        for (int y = 0; y < r; ++y) {
            for (int x = 0; x < r; ++x) {
                const int sx = flipX ? r - 1 - x : x;
                const int sy = flipY ? r - 1 - y : y;
                flipped[static_cast<std::size_t>(y * r + x)] =
                    mask[static_cast<std::size_t>(sy * r + sx)];
            }
        }
        TexturePtr texture(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, r, r));
        if (texture == nullptr) {
            // The caller drops the textures made so far and caches nothing, so the next draw tries
            // again.
            return false;
        }
        SDL_UpdateTexture(texture.get(), nullptr, flipped.data(), r * 4);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        corners.textures[static_cast<std::size_t>(corner)] = std::move(texture);
    }
    // Four textures at four bytes a pixel: radius 10 counts 1600 bytes.
    corners.bytes = mask.size() * 4 * 4;
    return true;
}

void ShapePainter::DrawCorners(const Corners& corners, const SDL_Rect& rect, int r,
                               SDL_Color color) {
    const std::array<SDL_Rect, 4> places{{
        {rect.x, rect.y, r, r},
        {rect.x + rect.w - r, rect.y, r, r},
        {rect.x, rect.y + rect.h - r, r, r},
        {rect.x + rect.w - r, rect.y + rect.h - r, r, r},
    }};
    for (std::size_t i = 0; i < 4; ++i) {
        SDL_Texture* texture = corners.textures[i].get();
        // Set for every draw, as shapes of different colours share the same masks.
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_RenderCopy(renderer, texture, nullptr, &places[i]);
    }
}

void ShapePainter::FillRect(int x, int y, int w, int h) {
    // Ordinary for rounded shapes: 20 wide with r = 10 leaves a middle of width 0.
    if (w <= 0 || h <= 0) {
        return;
    }
    const SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(renderer, &rect);
}

}  // namespace engine::sdl
