#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/SceneManager.h"

#include "engine/render/Color.h"

namespace engine {

class PicturePreloader;
class Renderer;
class Runtime;

// Draws every active canvas tree of the loaded scenes through the renderer, once a frame:
// canvases by sorting order, objects in tree order, each object's graphics in component order.
// CanvasGroup alphas fade their subtrees (a subtree at alpha 0 is skipped) and RectMasks clip
// theirs; the keyboard focus ring comes last, over everything. Install() hooks the drawing into the
// runtime's frame, and the decoding of each loading scene's pictures (off the main thread) into its
// loads; it also serves Pictures.
class UiRenderer {
public:
    explicit UiRenderer(Renderer& renderer);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // BeginFrame with the background colour, the canvases, EndFrame.
    void DrawFrame();
    // Makes the runtime call DrawFrame in each of its frames, and its scene loads wait for
    // their pictures to be decoded and for the fonts of the language when they are fetched.
    void Install(Runtime& runtime);

    Color background() const { return background_; }
    void SetBackground(Color color) { background_ = color; }
    Renderer& renderer() const { return renderer_; }

private:
    Renderer& renderer_;
    Color background_ = Color::FromHex(0x141824);
    std::shared_ptr<PicturePreloader> preloader_;
    Runtime* installedIn_ = nullptr;
    int loadStepId_ = 0;
    int fontStepId_ = 0;
};

}  // namespace engine
