#pragma once

#include <functional>
#include <memory>

#include "engine/testing/EngineOptions.h"

namespace engine {
class AudioPlayer;
class InputSystem;
class Renderer;
class Runtime;
class UiRenderer;
}  // namespace engine

namespace engine::testing {

// A running engine: the renderer (window or headless), the UI renderer hooked into the
// runtime's frames, input, the sound player (silent headless), and the runtime itself, made
// current. Both the headless driver and
// the window loop stand on it. The runtime goes first on destruction, so components still see
// input and fonts in their OnDestroy.
class EngineHost {
public:
    // nullptr, with the reason logged, when no renderer can be made.
    static std::unique_ptr<EngineHost> Create(const EngineOptions& options);
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    // One frame: input's frame begins, `feed` delivers this frame's input events (routed to the
    // UI at once), the keys move or press the keyboard focus, then the runtime steps by
    // deltaSeconds and the UI is drawn.
    void Frame(float deltaSeconds, const std::function<void(InputSystem&)>& feed = {});

    Runtime& runtime() const { return *runtime_; }
    Renderer& renderer() const { return *renderer_; }
    InputSystem& input() const { return *input_; }
    UiRenderer& uiRenderer() const { return *uiRenderer_; }
    AudioPlayer& audio() const { return *audio_; }
    const EngineOptions& options() const { return options_; }

private:
    explicit EngineHost(EngineOptions options);

    EngineOptions options_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<UiRenderer> uiRenderer_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<AudioPlayer> audio_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::testing
