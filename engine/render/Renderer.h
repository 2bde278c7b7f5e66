#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/DecodedPicture.h"
#include "engine/render/PictureHandle.h"
#include "engine/render/PointF.h"
#include "engine/render/RectF.h"
#include "engine/render/RendererSettings.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"

struct SDL_Window;

namespace engine {

class TextLayoutEngine;

// Draws frames of the reference canvas, scaled to the output: 1080 wide and 1920 tall, taller on
// an output taller than 9:16 (Screen::CanvasHeightFor), letterboxed at the sides on a wider one;
// in a window, or headless into memory. Every drawing call takes canvas coordinates. Between
// BeginFrame and EndFrame the calls draw in order (painter's algorithm), clipped to the top of
// the clip stack and faded by the opacity stack. Main thread only.
class Renderer {
public:
    static constexpr float CANVAS_WIDTH = 1080.f;
    static constexpr float CANVAS_HEIGHT = 1920.f;  // the least height; see canvasHeight()

    // nullptr, with the reason logged, when no window or renderer can be made.
    static std::unique_ptr<Renderer> Create(const RendererSettings& settings);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Frame
    void BeginFrame(Color background);
    void EndFrame();
    std::uint64_t frameCount() const;

    // Output
    bool headless() const;
    int outputWidth() const;
    int outputHeight() const;
    float canvasScale() const;     // device pixels per canvas pixel
    float canvasHeight() const;    // the canvas's height for the output, canvas pixels
    RectF canvasViewport() const;  // where the canvas sits on the output, device pixels
    void SetOutputSize(int widthPx, int heightPx);
    // A window position (SDL mouse and touch events) in canvas coordinates.
    PointF WindowToCanvas(PointF windowPx) const;
    // The other way: a canvas point as a window position (the output's pixels when headless).
    PointF CanvasToWindow(PointF canvasPoint) const;
    SDL_Window* window() const;  // nullptr when headless

    // Shapes
    void FillRect(const RectF& rect, Color color, float cornerRadius = 0.f);
    void DrawRectOutline(const RectF& rect, Color color, float thickness, float cornerRadius = 0.f);

    // Pictures, decoded once per path; a missing one is logged once and draws nothing. One
    // still on its way (platform/FileArrival.h) draws nothing until pictureGeneration() moves.
    PictureHandle LoadPicture(const std::filesystem::path& path);
    // True when the path was decoded (or found missing) already.
    bool HasPicture(const std::filesystem::path& path) const;
    // Takes over a picture decoded elsewhere (a worker thread) for path, as LoadPicture
    // would have decoded it; one that failed is logged once and remembered as missing.
    PictureHandle AddPicture(const std::filesystem::path& path, DecodedPicture picture);
    // Frees the picture decoded for path; drawn again, it is decoded again. Handles to it draw
    // nothing; pictureGeneration() goes up, so holders look their handles up anew. It goes up
    // too when a file on its way comes.
    void UnloadPicture(const std::filesystem::path& path);
    std::uint64_t pictureGeneration() const;
    void DrawPicture(const PictureHandle& picture, const RectF& rect, Color tint = Color::WHITE,
                     bool preserveAspect = false);
    // The bytes of the pictures decoded so far (four a pixel): what they take in memory.
    std::size_t decodedPictureBytes() const;
    // The same for the pictures drawn so far (on screen or into a bake), each file once.
    std::size_t shownPictureBytes() const;
    // What the pictures hold now: one only ever drawn smaller than it is keeps the halving step
    // its scaled copies start from in place of its decoded pixels.
    std::size_t heldPictureBytes() const;
    // The bytes of the textures kept to save work on later frames: bakes, rasterised text,
    // scaled copies of pictures and corner masks. Each kind has a budget in frames of the
    // output's size; what the last frames drew is kept whatever it takes.
    std::size_t cachedTextureBytes() const;
    void DrawPicture(const std::filesystem::path& path, const RectF& rect,
                     Color tint = Color::WHITE, bool preserveAspect = false);

    // A costly drawing that looks the same every frame (soft lights, shadows, a vignette):
    // what `paint` draws with this renderer inside `rect` is painted once into a texture of
    // rect's device size for `key`, then blitted wherever drawn with that key and size (group
    // opacity and clipping apply to the blit). The texture starts as `clear`: an opaque clear
    // makes an opaque picture, copied without blending; a transparent one should carry the
    // colour the painting uses, which then keeps it exactly. The key must cover everything the
    // painting depends on apart from the size; bakes not drawn for a while are dropped.
    void DrawBaked(std::uint64_t key, const RectF& rect, Color clear,
                   const std::function<void()>& paint);

    // Text: a layout from text() drawn in its box, or laid out here at style.fontSizePx.
    // glyphScale draws the layout that much larger or smaller (a screen fitted into part of
    // the canvas); the box is already on the canvas.
    void DrawText(const TextLayout& layout, const RectF& box, Color color, float glyphScale = 1.f);
    void DrawText(std::string_view text, const TextStyle& style, const RectF& box, Color color);
    TextLayoutEngine& text();

    // Clipping (scroll views) and group opacity; each Push needs its Pop.
    void PushClip(const RectF& rect);
    void PopClip();
    void PushOpacity(float alpha);
    void PopOpacity();

    // The canvas part of the last frame drawn, as a PNG. False (logged) on failure.
    bool SaveScreenshot(const std::filesystem::path& file);
    // The whole output of the last frame drawn, bars included, into a picture of the output's
    // size. False (logged) when the sizes differ or the frame cannot be read.
    bool ReadScreen(ScreenPicture& picture);

private:
    struct Impl;

    std::unique_ptr<Impl> impl;

public:
    explicit Renderer(std::unique_ptr<Impl> impl);  // made by Create
};

// The rectangle of a picture of the given size fitted inside `rect`, centred, keeping its
// aspect ratio.
RectF FitPreservingAspect(const RectF& rect, float pictureWidth, float pictureHeight);

}  // namespace engine
