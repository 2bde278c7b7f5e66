#include "engine/ui/UiRenderer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayoutEngine.h"
#include "engine/ui/BakedLayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PicturePreloader.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/CanvasTrees.h"

namespace engine {

namespace {

// Pushes an object's opacity and clip on entry and pops them on leaving, in between drawing
// its graphics.
class DrawVisitor final : public detail::CanvasTreeVisitor {
public:
    explicit DrawVisitor(Renderer& renderer) : renderer(renderer) {}

    // Alphas of several enabled groups on one object multiply: 0.5 and 0.8 give 0.4. The exit at 0
    // comes before anything is pushed, because the walker does not call Leave after false.
    bool Enter(GameObject& object) override {
        float alpha = 1.f;
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (group->enabled()) {
                alpha *= group->alpha();
            }
        }
        if (alpha <= 0.f) {
            return false;
        }
        const RectMask* mask = object.GetComponent<RectMask>();
        const bool clips = mask != nullptr && mask->enabled();
        // Records what this object pushes, so that Leave pops just that without asking the
        // components again.
        pushed.push_back({alpha < 1.f, clips});
        if (alpha < 1.f) {
            renderer.PushOpacity(alpha);
        }
        if (clips) {
            renderer.PushClip(RectTransform::Of(object).GetCanvasRect());
        }
        if (const BakedLayer* baked = object.GetComponent<BakedLayer>();
            baked != nullptr && baked->enabled()) {
            DrawBaked(object, *baked);
            // Returning false keeps the walker from calling Leave, so the pops are done here.
            Leave(object);
            return false;
        }
        DrawGraphics(object);
        return true;
    }

    void Leave(GameObject&) override {
        const Pushed top = pushed.back();
        pushed.pop_back();
        // Opacity was pushed before the clip, so the clip comes off first.
        if (top.clip) {
            renderer.PopClip();
        }
        if (top.opacity) {
            renderer.PopOpacity();
        }
    }

private:
    void DrawGraphics(GameObject& object) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->enabled()) {
                graphic->Draw(renderer);
            }
        }
    }

    // The object's graphics and its subtree, painted into the bake only when it is made.
    void DrawBaked(GameObject& object, const BakedLayer& baked) {
        renderer.DrawBaked(baked.LookKey(), baked.Area(), baked.clearColor(), [this, &object] {
            DrawGraphics(object);
            DrawVisitor inner(renderer);
            for (std::size_t i = 0; i < object.childCount(); ++i) {
                detail::WalkTree(object.GetChild(i), inner);
            }
        });
    }

    struct Pushed {
        bool opacity;
        bool clip;
    };
    Renderer& renderer;
    std::vector<Pushed> pushed;
};

}  // namespace

UiRenderer::UiRenderer(Renderer& renderer)
    : renderer_(renderer), preloader_(std::make_shared<PicturePreloader>(renderer)) {}

UiRenderer::~UiRenderer() {
    // The runtime may outlive us: it must not call back into a renderer that is gone.
    if (installedIn_ != nullptr && Runtime::Exists() && &Runtime::Current() == installedIn_) {
        installedIn_->SetRenderHook({});
        installedIn_->RemoveLoadStep(loadStepId_);
        installedIn_->RemoveLoadStep(fontStepId_);
    }
}

void UiRenderer::DrawFrame() {
    // A language switched to asks for its fonts where they are fetched; its texts are laid out
    // again when they come.
    renderer_.text().FontsComing(Text::DefaultLanguage());
    renderer_.BeginFrame(background_);
    DrawVisitor visitor(renderer_);
    detail::WalkCanvasTrees(visitor);
    FocusRing::Draw(renderer_);
    renderer_.EndFrame();
}

void UiRenderer::Install(Runtime& runtime) {
    runtime.SetRenderHook([this] { DrawFrame(); });
    runtime.RemoveLoadStep(loadStepId_);
    loadStepId_ =
        runtime.AddLoadStep([preloader = std::weak_ptr(preloader_)](Scene& scene) -> LoadPoll {
            const auto alive = preloader.lock();
            return alive != nullptr ? alive->Begin(scene) : LoadPoll{};
        });
    runtime.RemoveLoadStep(fontStepId_);
    // A scene shows once the fonts of the language are here: no text of its first frame waits.
    fontStepId_ = runtime.AddLoadStep([preloader = std::weak_ptr(preloader_)](Scene&) -> LoadPoll {
        const auto alive = preloader.lock();
        if (alive == nullptr || !alive->renderer().text().FontsComing(Text::DefaultLanguage())) {
            return {};
        }
        return [preloader] {
            const auto self = preloader.lock();
            return self != nullptr && self->renderer().text().FontsComing(Text::DefaultLanguage())
                       ? 0.f
                       : 1.f;
        };
    });
    installedIn_ = &runtime;
    Pictures::Use(preloader_);
}

}  // namespace engine
