/*
 * Opens the SDL output and passes each frame through an off-screen texture. Create starts video,
 * the window and the renderer, then has MakeTexture build the texture; headless, a software
 * renderer takes the window's place. A frame runs from BeginFrame, which binds the texture as the
 * target, to EndFrame, which copies it to the window. MakeTexture alone sets outputWidth and
 * outputHeight, so they tell the size of the last texture made, which a resized window differs
 * from until BeginFrame compares the two.
 */
#include "engine/render/sdl/RenderTarget.h"

#include <algorithm>
#include <future>
#include <string>

#include "engine/platform/Debug.h"
#include "engine/platform/PlatformTraits.h"
#include "engine/render/DecodedPicture.h"

namespace engine::sdl {

namespace {

constexpr int MAX_OUTPUT_PX = 8192;

// The lower bound keeps a size of 0 from reaching SDL as an empty texture: 0 gives 1, and 10000
// gives 8192.
int ClampSize(int value) {
    return std::clamp(value, 1, MAX_OUTPUT_PX);
}

// On the web the window is the page's canvas: it takes the canvas's CSS size and draws at the
// device's pixel ratio.
Uint32 WindowFlags() {
    return SDL_WINDOW_RESIZABLE | (IS_WEB ? Uint32{SDL_WINDOW_ALLOW_HIGHDPI} : Uint32{0});
}

void LogSdlError(const char* what) {
    Debug::LogError(std::string("Renderer: ") + what + ": " + SDL_GetError());
}

// The icon decodes on a thread of its own while SDL opens the display and the window: an SVG
// icon takes longer to rasterise than either.
std::future<DecodedPicture> DecodeIcon(const std::filesystem::path& icon) {
    if (icon.empty()) {
        // A future without a task; SetWindowIcon sees that it is not valid and leaves the window
        // alone.
        return {};
    }
    DecodedPicture::PrepareDecoders();
    // The task keeps its own copy of the path. A future from std::async waits for its running task
    // when destroyed, so the early returns in Create do not leave the thread behind.
    return std::async(BACKGROUND_LAUNCH, [icon] {
        DecodedPicture picture = DecodedPicture::Decode(icon);
        DecodedPicture::ReleaseThreadState();
        return picture;
    });
}

void SetWindowIcon(SDL_Window* window, const std::filesystem::path& icon,
                   std::future<DecodedPicture>& decoding) {
    if (!decoding.valid()) {
        return;
    }
    // Blocks until the decoding is done. get() also empties the future, so the picture can be
    // taken only once.
    DecodedPicture decoded = decoding.get();
    if (!decoded.ok()) {
        Debug::LogWarning("Renderer: no window icon from \"" + icon.string() +
                          "\": " + decoded.error());
        return;
    }
    // Release hands the surface over to this function, which must free it; SDL keeps its own copy
    // for the window.
    SDL_Surface* picture = decoded.Release();
    SDL_SetWindowIcon(window, picture);
    SDL_FreeSurface(picture);
}

}  // namespace

// Each failure returns nullptr and lets the destructor undo the steps that had succeeded, so the
// members must tell at every point what has been set up.
std::unique_ptr<RenderTarget> RenderTarget::Create(const RendererSettings& settings) {
    auto target = std::make_unique<RenderTarget>();
    const int width = ClampSize(settings.width);
    const int height = ClampSize(settings.height);
    if (settings.headless) {
        // One pixel is enough: it only gives the software renderer something to be created on,
        // while frames go to a texture of the full size.
        target->headlessSurface.reset(
            SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
        if (target->headlessSurface == nullptr) {
            LogSdlError("cannot create the headless surface");
            return nullptr;
        }
        target->sdlRenderer.reset(SDL_CreateSoftwareRenderer(target->headlessSurface.get()));
    } else {
        std::future<DecodedPicture> icon = DecodeIcon(settings.windowIcon);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            LogSdlError("cannot start video");
            return nullptr;
        }
        // Set only once SDL has started video, so the destructor's quit matches a successful
        // start.
        target->videoInitialised = true;
        target->sdlWindow.reset(SDL_CreateWindow(settings.windowTitle.c_str(),
                                                 SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                 width, height, WindowFlags()));
        if (target->sdlWindow == nullptr) {
            LogSdlError("cannot open the window");
            return nullptr;
        }
        const RendererPick pick = PickRenderer(settings.renderer, SystemGraphicsProbe());
        if (!pick.software) {
            const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                 (settings.vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : Uint32{0});
            target->sdlRenderer.reset(SDL_CreateRenderer(target->sdlWindow.get(), -1, flags));
        }
        // Empty either because software was picked or because the accelerated renderer could not
        // be made; both end up with the software one.
        if (target->sdlRenderer == nullptr) {
            // Else SDL backs the window's surface with an OpenGL texture, starting the very GL
            // the choice avoids (the environment's SDL_FRAMEBUFFER_ACCELERATION still wins).
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            target->sdlRenderer.reset(SDL_CreateRenderer(
                target->sdlWindow.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
        }
        // Waits for the icon only now, so the decoding has run beside the opening of the window
        // and the renderer.
        SetWindowIcon(target->sdlWindow.get(), settings.windowIcon, icon);
        SDL_RendererInfo info{};
        if (target->sdlRenderer != nullptr &&
            SDL_GetRendererInfo(target->sdlRenderer.get(), &info) == 0) {
            Debug::Log(std::string("Renderer: window renderer '") + info.name + "' (" +
                       pick.reason + ")");
        }
    }
    // Checked here for both modes, as neither branch above returns when its renderer is missing.
    if (target->sdlRenderer == nullptr) {
        LogSdlError("cannot create the renderer");
        return nullptr;
    }
    int outputWidth = width;
    int outputHeight = height;
    if (!target->headless()) {
        // The output is measured in pixels and may be larger than the window: 800 x 600 at a pixel
        // ratio of 2 gives 1600 x 1200.
        SDL_GetRendererOutputSize(target->renderer(), &outputWidth, &outputHeight);
    }
    if (!target->MakeTexture(outputWidth, outputHeight)) {
        return nullptr;
    }
    return target;
}

// The order matters: the texture belongs to the renderer, the renderer to the window, and all must
// go before video stops. Left to the members' own destructors, they would go after the quit. The
// headless surface does go later, once its renderer is gone.
RenderTarget::~RenderTarget() {
    frameTexture.reset();
    sdlRenderer.reset();
    sdlWindow.reset();
    if (videoInitialised) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool RenderTarget::BeginFrame() {
    bool changed = false;
    if (!headless()) {
        // With a texture bound, SDL would report that texture's size instead of the window's, and
        // a resize would go unnoticed.
        SDL_SetRenderTarget(renderer(), nullptr);
        int width = outputWidth;
        int height = outputHeight;
        SDL_GetRendererOutputSize(renderer(), &width, &height);
        if (width != outputWidth || height != outputHeight) {
            changed = MakeTexture(ClampSize(width), ClampSize(height));
        }
    }
    // Must come after MakeTexture, which unbinds the target and replaces the texture.
    SDL_SetRenderTarget(renderer(), frameTexture.get());
    return changed;
}

void RenderTarget::EndFrame() {
    if (headless()) {
        SDL_RenderFlush(renderer());
        return;
    }
    SDL_SetRenderTarget(renderer(), nullptr);
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
    SDL_RenderClear(renderer());
    // Without rectangles the texture is stretched over the whole output, so a window resized
    // during the frame is still filled.
    SDL_RenderCopy(renderer(), frameTexture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer());
}

bool RenderTarget::Resize(int width, int height) {
    width = ClampSize(width);
    height = ClampSize(height);
    if (!headless()) {
        SDL_SetWindowSize(window(), width, height);
        // Nothing has changed yet; the new size is reported by the BeginFrame that finds it.
        return false;
    }
    if (width == outputWidth && height == outputHeight) {
        return false;
    }
    return MakeTexture(width, height);
}

SurfacePtr RenderTarget::ReadPixels(const SDL_Rect& area) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface == nullptr) {
        return nullptr;
    }
    // SDL reads from the bound target, so the frame texture is bound for the read and the caller's
    // target put back, on failure too.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer());
    SDL_SetRenderTarget(renderer(), frameTexture.get());
    const int result = SDL_RenderReadPixels(renderer(), &area, SDL_PIXELFORMAT_ARGB8888,
                                            surface->pixels, surface->pitch);
    SDL_SetRenderTarget(renderer(), previous);
    if (result != 0) {
        LogSdlError("cannot read the frame");
        return nullptr;
    }
    return surface;
}

bool RenderTarget::MakeTexture(int width, int height) {
    // The old texture may be the current target, so it is unbound before being destroyed.
    SDL_SetRenderTarget(renderer(), nullptr);
    frameTexture.reset(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, width, height));
    if (frameTexture == nullptr) {
        LogSdlError("cannot create the frame texture");
        return false;
    }
    // Reached only on success. After a failure the old numbers stay, so BeginFrame still sees a
    // difference and tries again.
    outputWidth = width;
    outputHeight = height;
    return true;
}

}  // namespace engine::sdl
