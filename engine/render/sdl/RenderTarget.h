#pragma once

#include <memory>

#include "engine/render/RendererSettings.h"
#include "engine/render/sdl/SdlHandles.h"

namespace engine::sdl {

// Where frames are drawn: an off-screen texture of the output size, shown in a window after
// each frame or, headless, kept in memory by the software renderer. Drawing always goes to the
// texture, so the last frame can be read back at any time.
class RenderTarget {
public:
    // nullptr (and a logged error) when SDL cannot give a window or a renderer.
    static std::unique_ptr<RenderTarget> Create(const RendererSettings& settings);
    RenderTarget() = default;  // empty; Create makes a working one
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* renderer() const { return sdlRenderer.get(); }
    SDL_Window* window() const { return sdlWindow.get(); }
    bool headless() const { return sdlWindow == nullptr; }
    int width() const { return outputWidth; }
    int height() const { return outputHeight; }

    // Follows a resized window and directs drawing to the texture. True when the size changed.
    bool BeginFrame();
    // Shows the frame in the window; headless, finishes the drawing commands.
    void EndFrame();
    // Headless: the new output size at once. Window: asks for the size; BeginFrame follows.
    bool Resize(int width, int height);
    // A copy of part of the last frame (ARGB8888), nullptr on failure.
    SurfacePtr ReadPixels(const SDL_Rect& area);

private:
    bool MakeTexture(int width, int height);

    bool videoInitialised = false;
    WindowPtr sdlWindow;
    SurfacePtr headlessSurface;
    RendererPtr sdlRenderer;
    TexturePtr frameTexture;
    int outputWidth = 0;
    int outputHeight = 0;
};

}  // namespace engine::sdl
