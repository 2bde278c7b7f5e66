/*
 * Draws rectangles, pictures, text and baked drawings given in reference-canvas units onto an SDL
 * output of another size. Each draw call turns its rectangle into device pixels with the current
 * transform, multiplies its alpha by the running opacity and hands the work to a painter or cache
 * in Impl. Calls belong between BeginFrame, which resets the clip and opacity stacks and fills the
 * canvas, and EndFrame, which expects both stacks to be empty again. A change of output size
 * rebuilds the transform and the cache budgets together. Where the canvas leaves letterbox bars,
 * drawings that cover it all are continued into them.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/platform/FileArrival.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextLayoutEngine.h"
#include "engine/render/detail/CanvasTransform.h"
#include "engine/render/detail/LetterboxBars.h"
#include "engine/render/sdl/BakeCache.h"
#include "engine/render/sdl/PictureCache.h"
#include "engine/render/sdl/RenderTarget.h"
#include "engine/render/sdl/ShapePainter.h"
#include "engine/render/sdl/TextPainter.h"

namespace engine {

namespace {

// Clamps before rounding, so values outside 0..1 cannot wrap around: 1.2 gives 255, and 0.5 gives
// 127.5, rounded to 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

SDL_Rect ToSdl(const detail::DeviceRect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

// Rectangles that do not meet give a zero size at a's corner, which ClipIsEmpty recognises; a clip
// nested inside it stays empty as well.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) {
        return {a.x, a.y, 0, 0};
    }
    return out;
}

}  // namespace

// Member order is destruction order reversed: painters drop their textures before the
// renderer goes, and the fonts close last.
struct Renderer::Impl {
    std::unique_ptr<TextLayoutEngine> textEngine;
    std::unique_ptr<sdl::RenderTarget> target;
    std::unique_ptr<sdl::ShapePainter> shapes;
    std::unique_ptr<sdl::PictureCache> pictures;
    std::unique_ptr<sdl::TextPainter> textPainter;
    std::unique_ptr<sdl::BakeCache> bakes;
    detail::CanvasTransform transform;
    // Device pixels. Each entry is already cut to the one below it, so the last one alone is the
    // clip in force.
    std::vector<SDL_Rect> clips;
    // The value opacity had before each push, for PopOpacity to put back; opacity itself holds the
    // running product.
    std::vector<float> opacities;
    float opacity = 1.f;
    // True while DrawBaked runs a painting into a texture; CoversCanvas then answers false.
    bool baking = false;
    std::uint64_t frames = 0;
    std::uint64_t arrivals = 0;  // files fetched since the start (the web), as of this frame

    SDL_Renderer* sdl() const { return target->renderer(); }

    // Opacity scales the alpha alone because the colours are not premultiplied. Alpha 0.5 under
    // opacity 0.5 gives 0.25, which becomes byte 64.
    SDL_Color ToColor(Color color) const {
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * opacity)};
    }

    bool ClipIsEmpty() const {
        return !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0);
    }

    // With nothing pushed the canvas viewport is the clip, so ordinary drawing stays out of the
    // letterbox bars.
    SDL_Rect Clip() const { return clips.empty() ? ToSdl(transform.viewport()) : clips.back(); }

    // Unclipped, a drawing that covers the whole canvas (a screen's background, a dialog's
    // backdrop) stands for the whole window: the letterbox bars continue it. A bake being
    // painted has no bars; its blit gets them.
    bool CoversCanvas(const detail::DeviceRect& device) const {
        const detail::DeviceRect v = transform.viewport();
        return clips.empty() && !baking && device.x <= v.x && device.y <= v.y &&
               device.x + device.w >= v.x + v.w && device.y + device.h >= v.y + v.h;
    }

    std::vector<detail::LetterboxBar> Bars() const {
        return detail::LetterboxBars(target->width(), target->height(), transform.viewport());
    }

    void FillBars(SDL_Color color) {
        // The bars lie outside the viewport, so the usual clip would hide them. ApplyClip at the
        // end puts it back for the next drawing.
        SDL_RenderSetClipRect(sdl(), nullptr);
        for (const detail::LetterboxBar& bar : Bars()) {
            shapes->Fill(ToSdl(bar.place), 0, color);
        }
        ApplyClip();
    }

    // Each bar gets the texture's row or column at that edge of the canvas, stretched.
    void StretchEdgesIntoBars(SDL_Texture* texture, const detail::DeviceRect& device) {
        const detail::DeviceRect v = transform.viewport();
        SDL_RenderSetClipRect(sdl(), nullptr);
        for (const detail::LetterboxBar& bar : Bars()) {
            // The edge is counted from the viewport's corner, the texture from the drawing's
            // corner. With the viewport at y 60 and the drawing at y 50, the canvas's top row 0 is
            // row 10 of the texture.
            const SDL_Rect source{bar.edge.x + v.x - device.x, bar.edge.y + v.y - device.y,
                                  bar.edge.w, bar.edge.h};
            const SDL_Rect place = ToSdl(bar.place);
            SDL_RenderCopy(sdl(), texture, &source, &place);
        }
        ApplyClip();
    }

    // SDL keeps its own copy of the clip, so this must follow each change to the clip stack or the
    // render target before something is drawn.
    void ApplyClip() {
        const SDL_Rect rect = Clip();
        SDL_RenderSetClipRect(sdl(), &rect);
    }

    // Call after the output size changes, and not before the caches exist: SetBudgets dereferences
    // them. Screen gets the same size, so both work from one resolution.
    void UpdateTransform() {
        transform =
            detail::CanvasTransform(target->width(), target->height(), CANVAS_WIDTH,
                                    Screen::CanvasHeightFor(target->width(), target->height()));
        Screen::SetResolution(target->width(), target->height());
        SetBudgets();
    }

    // In frames of the output's size: a screen's background bake is one frame, and everything
    // a screen draws fits these with room to spare; a screen left behind gives its room up.
    void SetBudgets() {
        // Four bytes per pixel, multiplied as size_t so a large output does not overflow int. At
        // 1920x1080 a frame is 8,294,400 bytes: bakes get 12,441,600, text 2,073,600, scaled
        // pictures and shapes 1,036,800 each.
        const std::size_t frame = static_cast<std::size_t>(target->width()) *
                                  static_cast<std::size_t>(target->height()) * 4;
        bakes->SetBudget(frame * 3 / 2);
        textPainter->SetBudget(frame / 4);
        pictures->SetScaledBudget(frame / 8);
        shapes->SetBudget(frame / 8);
    }
};

// Returns null when no target can be made. The target comes first because the painters and caches
// take its SDL renderer, and the text engine precedes the text painter, which takes its fonts.
// UpdateTransform runs last, when there are caches to give budgets to.
std::unique_ptr<Renderer> Renderer::Create(const RendererSettings& settings) {
    auto impl = std::make_unique<Impl>();
    impl->target = sdl::RenderTarget::Create(settings);
    if (impl->target == nullptr) {
        return nullptr;
    }
    impl->textEngine = std::make_unique<TextLayoutEngine>(settings.fonts);
    impl->shapes = std::make_unique<sdl::ShapePainter>(impl->sdl());
    impl->pictures = std::make_unique<sdl::PictureCache>(impl->sdl());
    impl->textPainter = std::make_unique<sdl::TextPainter>(impl->sdl(), impl->textEngine->fonts());
    impl->bakes = std::make_unique<sdl::BakeCache>(impl->sdl());
    SDL_SetRenderDrawBlendMode(impl->sdl(), SDL_BLENDMODE_BLEND);
    impl->UpdateTransform();
    return std::make_unique<Renderer>(std::move(impl));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

Renderer::~Renderer() = default;

// Prepares the state the frame's drawing relies on, in order: arrivals, output size, empty stacks,
// then the fill. The size must be settled before the viewport is read, or the fill would use the
// old canvas place.
void Renderer::BeginFrame(Color background) {
    // A picture or font that was on its way and has come (or failed) is looked up anew.
    if (const std::uint64_t arrivals = platform::FileArrivals(); arrivals != impl->arrivals) {
        impl->arrivals = arrivals;
        impl->textEngine->FilesArrived();
    }
    if (impl->target->BeginFrame()) {
        impl->UpdateTransform();
    }
    // Asserts vanish in release builds, so a push left over from the last frame is dropped here
    // instead of affecting this one.
    impl->clips.clear();
    impl->opacities.clear();
    impl->opacity = 1.f;
    SDL_Renderer* sdl = impl->sdl();
    SDL_RenderSetClipRect(sdl, nullptr);
    const SDL_Rect viewport = ToSdl(impl->transform.viewport());
    // Without bars the fill below covers the whole output, so the clear is skipped.
    if (viewport.w < outputWidth() || viewport.h < outputHeight()) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);  // letterbox bars
        SDL_RenderClear(sdl);
    }
    // The background's own alpha is ignored and 255 used, so the previous frame does not show
    // through.
    impl->shapes->Fill(viewport, 0,
                       {ToByte(background.r), ToByte(background.g), ToByte(background.b), 255});
    impl->ApplyClip();
}

// Takes the clip off before the target finishes the frame. The caches are told afterwards, once
// the frame's drawing is over.
void Renderer::EndFrame() {
    assert(impl->clips.empty() && "PushClip without PopClip");
    assert(impl->opacities.empty() && "PushOpacity without PopOpacity");
    SDL_RenderSetClipRect(impl->sdl(), nullptr);
    impl->target->EndFrame();
    impl->textPainter->EndFrame();
    impl->pictures->EndFrame();
    impl->bakes->EndFrame();
    impl->shapes->EndFrame();
    ++impl->frames;
}

std::uint64_t Renderer::frameCount() const {
    return impl->frames;
}

bool Renderer::headless() const {
    return impl->target->headless();
}

int Renderer::outputWidth() const {
    return impl->target->width();
}

int Renderer::outputHeight() const {
    return impl->target->height();
}

float Renderer::canvasScale() const {
    return impl->transform.scale();
}

// Uses the same function and size as UpdateTransform, so the height matches the transform in force
// once a resize has been handled.
float Renderer::canvasHeight() const {
    return Screen::CanvasHeightFor(impl->target->width(), impl->target->height());
}

// In output pixels, not canvas units.
RectF Renderer::canvasViewport() const {
    const auto v = impl->transform.viewport();
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.w),
            static_cast<float>(v.h)};
}

// Rebuilds the transform and budgets when the target reports a resize; otherwise they stay as they
// are.
void Renderer::SetOutputSize(int widthPx, int heightPx) {
    if (impl->target->Resize(widthPx, heightPx)) {
        impl->UpdateTransform();
    }
}

// Window units and output pixels differ on high-density displays: with a window 800 wide and an
// output of 1600, x 100 becomes device pixel 200 before the transform is undone. With no window,
// or one of zero size, the point is taken as device pixels already.
PointF Renderer::WindowToCanvas(PointF windowPx) const {
    PointF device = windowPx;
    if (SDL_Window* window = impl->target->window()) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        if (width > 0 && height > 0) {
            device.x *= static_cast<float>(outputWidth()) / static_cast<float>(width);
            device.y *= static_cast<float>(outputHeight()) / static_cast<float>(height);
        }
    }
    return impl->transform.ToCanvas(device);
}

// The reverse of WindowToCanvas. Here the output size is the divisor, so it is checked for zero as
// well.
PointF Renderer::CanvasToWindow(PointF canvasPoint) const {
    PointF window = impl->transform.ToDevice(canvasPoint);
    if (SDL_Window* sdlWindow = impl->target->window()) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(sdlWindow, &width, &height);
        if (width > 0 && height > 0 && outputWidth() > 0 && outputHeight() > 0) {
            window.x *= static_cast<float>(width) / static_cast<float>(outputWidth());
            window.y *= static_cast<float>(height) / static_cast<float>(outputHeight());
        }
    }
    return window;
}

SDL_Window* Renderer::window() const {
    return impl->target->window();
}

void Renderer::FillRect(const RectF& rect, Color color, float cornerRadius) {
    if (impl->ClipIsEmpty()) {
        return;
    }
    const int radius = static_cast<int>(std::lround(cornerRadius * impl->transform.scale()));
    const detail::DeviceRect device = impl->transform.ToDevice(rect);
    impl->shapes->Fill(ToSdl(device), radius, impl->ToColor(color));
    // The rounded device radius decides: a canvas-sized fill with visibly rounded corners stops at
    // the canvas, a square one runs on into the bars.
    if (radius == 0 && impl->CoversCanvas(device)) {
        impl->FillBars(impl->ToColor(color));
    }
}

void Renderer::DrawRectOutline(const RectF& rect, Color color, float thickness,
                               float cornerRadius) {
    if (impl->ClipIsEmpty()) {
        return;
    }
    const float scale = impl->transform.scale();
    const int radius = static_cast<int>(std::lround(cornerRadius * scale));
    // At least one pixel, so a thin line survives a small canvas: thickness 1 at scale 0.4 rounds
    // to 0 and is drawn as 1.
    const int lineWidth = std::max(1, static_cast<int>(std::lround(thickness * scale)));
    impl->shapes->Outline(ToSdl(impl->transform.ToDevice(rect)), radius, lineWidth,
                          impl->ToColor(color));
}

PictureHandle Renderer::LoadPicture(const std::filesystem::path& path) {
    // Not here yet (fetched on the web): nothing is drawn and nothing is remembered, and the
    // generation moves on when it comes.
    if (!impl->pictures->Contains(path) && platform::FileComing(path)) {
        return {};
    }
    return impl->pictures->Load(path);
}

std::size_t Renderer::decodedPictureBytes() const {
    return impl->pictures->DecodedBytes();
}

std::size_t Renderer::shownPictureBytes() const {
    return impl->pictures->ShownBytes();
}

std::size_t Renderer::heldPictureBytes() const {
    return impl->pictures->HeldBytes();
}

// Adds up the four amounts that SetBudgets limits; the pictures' other bytes have their own
// counters above.
std::size_t Renderer::cachedTextureBytes() const {
    return impl->bakes->bytes() + impl->textPainter->bytes() + impl->pictures->scaledBytes() +
           impl->shapes->bytes();
}

bool Renderer::HasPicture(const std::filesystem::path& path) const {
    return impl->pictures->Contains(path);
}

PictureHandle Renderer::AddPicture(const std::filesystem::path& path, DecodedPicture picture) {
    return impl->pictures->Add(path, std::move(picture));
}

void Renderer::UnloadPicture(const std::filesystem::path& path) {
    impl->pictures->Remove(path);
}

// Moves when the cache's generation does or when files have arrived. Arrivals are sampled in
// BeginFrame, so a file landing in mid-frame counts from the next one.
std::uint64_t Renderer::pictureGeneration() const {
    return impl->pictures->generation() + impl->arrivals;
}

void Renderer::DrawPicture(const PictureHandle& picture, const RectF& rect, Color tint,
                           bool preserveAspect) {
    SDL_Texture* texture = impl->pictures->Texture(picture);
    if (texture == nullptr || impl->ClipIsEmpty()) {
        return;
    }
    // Fitted in canvas units before the conversion, so the rounding to device pixels happens once,
    // on the final place.
    const RectF place = preserveAspect
                            ? FitPreservingAspect(rect, static_cast<float>(picture.width),
                                                  static_cast<float>(picture.height))
                            : rect;
    const SDL_Rect device = ToSdl(impl->transform.ToDevice(place));
    if (device.w <= 0 || device.h <= 0) {
        return;
    }
    // After the early returns, so a picture that is clipped away or has no size is not marked as
    // shown.
    impl->pictures->MarkShown(picture);
    texture = impl->pictures->TextureForSize(picture, device.w, device.h);
    impl->ApplyClip();
    const SDL_Color color = impl->ToColor(tint);
    // Colour and alpha modulation stay on a texture, and other draws may use the same one, so both
    // are set before each copy. A white tint leaves the colours as they are.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(impl->sdl(), texture, nullptr, &device);
}

// Looks the path up on each call, so a picture still being fetched is skipped now and appears in a
// later frame without the caller doing anything.
void Renderer::DrawPicture(const std::filesystem::path& path, const RectF& rect, Color tint,
                           bool preserveAspect) {
    DrawPicture(LoadPicture(path), rect, tint, preserveAspect);
}

// Runs paint when the cache has no texture for this key and device size, and otherwise copies the
// stored one. The key must therefore cover everything the painting depends on: a change it misses
// would leave the old drawing on screen. Clip and opacity need not be in it, as they are applied
// at the copy.
void Renderer::DrawBaked(std::uint64_t key, const RectF& rect, Color clear,
                         const std::function<void()>& paint) {
    if (impl->ClipIsEmpty()) {
        return;
    }
    const detail::DeviceRect device = impl->transform.ToDevice(rect);
    if (device.IsEmpty()) {
        return;
    }
    SDL_Texture* texture = impl->bakes->Find(key, device.w, device.h);
    if (texture == nullptr) {
        // Leaves out the current opacity, which ToColor would multiply in; the copy below applies
        // it, and it would count twice.
        const SDL_Color clearColor{ToByte(clear.r), ToByte(clear.g), ToByte(clear.b),
                                   ToByte(clear.a)};
        texture = impl->bakes->Make(key, device.w, device.h, clearColor);
        if (texture == nullptr) {
            paint();  // drawn as it is, every frame
            return;
        }
        // The painting sees the canvas moved so rect's corner is the texture's, unclipped and
        // at full opacity; both come back for the blit.
        const detail::CanvasTransform transform = impl->transform;
        std::vector<SDL_Rect> clips = std::move(impl->clips);
        std::vector<float> opacities = std::move(impl->opacities);
        const float opacity = impl->opacity;
        // Not necessarily the screen: a bake inside another bake must return to the outer one's
        // texture.
        SDL_Texture* previous = SDL_GetRenderTarget(impl->sdl());
        // A rect whose device corner is at 300,200 is painted with its corner at 0,0.
        impl->transform = transform.Shifted(-device.x, -device.y);
        impl->clips.clear();
        impl->opacities.clear();
        impl->opacity = 1.f;
        SDL_SetRenderTarget(impl->sdl(), texture);
        // With the stacks empty and the transform shifted, this sets the clip to the moved
        // viewport.
        impl->ApplyClip();
        impl->shapes->BeginBake();
        // Keeps the outer value, so when a nested bake ends the flag stays true for the rest of
        // the outer painting.
        const bool outerBake = std::exchange(impl->baking, true);
        paint();
        impl->baking = outerBake;
        impl->shapes->EndBake();
        SDL_SetRenderTarget(impl->sdl(), previous);
        impl->transform = transform;
        impl->clips = std::move(clips);
        impl->opacities = std::move(opacities);
        impl->opacity = opacity;
    }
    // An opaque clear colour at full opacity leaves nothing below to mix with, so the copy simply
    // overwrites. At opacity 0.5 the same bake is blended with alpha 128.
    const bool opaque = clear.a >= 1.f && impl->opacity >= 1.f;
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, ToByte(impl->opacity));
    // The painting left SDL with its own clip; this sets the caller's again, now that its stack
    // and transform are back.
    impl->ApplyClip();
    const SDL_Rect place = ToSdl(device);
    SDL_RenderCopy(impl->sdl(), texture, nullptr, &place);
    // The blend mode and alpha set above are still on the texture, so the bars get the same
    // opacity as the canvas.
    if (impl->CoversCanvas(device)) {
        impl->StretchEdgesIntoBars(texture, device);
    }
}

void Renderer::DrawText(const TextLayout& layout, const RectF& box, Color color, float glyphScale) {
    if (impl->ClipIsEmpty()) {
        return;
    }
    impl->textPainter->Draw(layout, impl->transform, box, impl->ToColor(color), impl->Clip(),
                            glyphScale);
}

// Lays the text out for the box's width and height, then draws it in that same box at the other
// overload's default glyph scale.
void Renderer::DrawText(std::string_view text, const TextStyle& style, const RectF& box,
                        Color color) {
    DrawText(*impl->textEngine->Layout(text, style, box.width, box.height), box, color);
}

TextLayoutEngine& Renderer::text() {
    return *impl->textEngine;
}

void Renderer::PushClip(const RectF& rect) {
    // Starting from the viewport or the clip in force means a push can shrink the visible area but
    // not widen it: inside a clip spanning x 0 to 100, pushing 50 to 150 leaves 50 to 100.
    const SDL_Rect outer =
        impl->clips.empty() ? ToSdl(impl->transform.viewport()) : impl->clips.back();
    impl->clips.push_back(Intersect(outer, ToSdl(impl->transform.ToDevice(rect))));
    impl->ApplyClip();
}

void Renderer::PopClip() {
    assert(!impl->clips.empty() && "PopClip without PushClip");
    // The assert is gone in release builds, where popping an empty vector would be undefined
    // behaviour.
    if (!impl->clips.empty()) {
        impl->clips.pop_back();
    }
    impl->ApplyClip();
}

void Renderer::PushOpacity(float alpha) {
    impl->opacities.push_back(impl->opacity);
    impl->opacity *= std::clamp(alpha, 0.f, 1.f);
}

void Renderer::PopOpacity() {
    assert(!impl->opacities.empty() && "PopOpacity without PushOpacity");
    if (!impl->opacities.empty()) {
        impl->opacity = impl->opacities.back();
        impl->opacities.pop_back();
    }
}

// Saves the canvas area without the letterbox bars. A failure to create the folder is not reported
// by itself; it surfaces when the PNG cannot be written.
bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    const sdl::SurfacePtr pixels = impl->target->ReadPixels(ToSdl(impl->transform.viewport()));
    if (pixels == nullptr) {
        return false;
    }
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    if (IMG_SavePNG(pixels.get(), file.c_str()) != 0) {
        Debug::LogError("Renderer: cannot save screenshot " + file.string() + ": " +
                        IMG_GetError());
        return false;
    }
    return true;
}

// Copies the whole output, bars included, into a buffer the caller has sized beforehand: width *
// height * 3 bytes, so 2,764,800 for 1280x720. A picture of another size is refused, since the
// conversion writes straight into it.
bool Renderer::ReadScreen(ScreenPicture& picture) {
    const int width = outputWidth();
    const int height = outputHeight();
    if (picture.width != width || picture.height != height ||
        picture.rgb.size() != static_cast<std::size_t>(width) * height * 3) {
        Debug::LogError("Renderer: the picture is not the size of the screen");
        return false;
    }
    const sdl::SurfacePtr pixels = impl->target->ReadPixels({0, 0, width, height});
    // Source rows may be padded, hence the surface's pitch; the destination rows are packed at
    // three bytes per pixel.
    if (pixels == nullptr ||
        SDL_ConvertPixels(width, height, pixels->format->format, pixels->pixels, pixels->pitch,
                          SDL_PIXELFORMAT_RGB24, picture.rgb.data(), width * 3) != 0) {
        Debug::LogError(std::string("Renderer: cannot read the screen: ") + SDL_GetError());
        return false;
    }
    return true;
}

// The smaller ratio wins, so the whole picture fits, centred in the space left over. A 50x50
// picture in a 200x100 rect at 0,0 has ratios 4 and 2, and becomes 100x100 at 50,0. Sizes of zero
// or less return rect unchanged, which also avoids dividing by zero.
RectF FitPreservingAspect(const RectF& rect, float pictureWidth, float pictureHeight) {
    if (pictureWidth <= 0.f || pictureHeight <= 0.f || rect.IsEmpty()) {
        return rect;
    }
    const float scale = std::min(rect.width / pictureWidth, rect.height / pictureHeight);
    const float width = pictureWidth * scale;
    const float height = pictureHeight * scale;
    return {rect.x + (rect.width - width) * 0.5f, rect.y + (rect.height - height) * 0.5f, width,
            height};
}

}  // namespace engine
