#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/render/PointF.h"
#include "engine/testing/EngineOptions.h"

namespace engine {
class GameObject;
class Runtime;
class Renderer;
class InputSystem;
}  // namespace engine

namespace engine::testing {

class EngineHost;

struct TreeEntry {
    std::string path;
    std::string text;  // the label on the object itself; empty when it has none
    bool tappable = false;
};

// Runs the engine headless on a virtual clock and plays the player: taps objects, presses
// keys, reads labels, takes pictures. Every action goes through the real input routing and
// takes whole frames (a tap is a press frame and a release frame). A tap names an object and is
// refused when a player could not tap it, so a script naming a wrong or hidden object fails
// instead of pressing whatever lies at that point.
//
// Objects are addressed by path from a root object of any loaded scene: "Canvas/Panel/Ok".
class HeadlessDriver {
public:
    // nullptr, with the reason logged, when the engine cannot start. options.headless is
    // forced on.
    static std::unique_ptr<HeadlessDriver> Start(EngineOptions options = {});
    // The same driver over a real window (frame timing where frames are shown); taps still go
    // straight to the UI and the clock stays virtual.
    static std::unique_ptr<HeadlessDriver> StartInWindow(EngineOptions options);
    // A driver over an engine that runs already (the web page's, for its script bridge): the
    // same actions, stepping the host's frames on the driver's virtual clock; the host must
    // outlive the driver.
    static std::unique_ptr<HeadlessDriver> Attach(EngineHost& host);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Loads a registered scene in place of the loaded ones and steps until it is loaded;
    // false (logged) for an unknown scene or one that does not finish within maxFrames.
    bool LoadScene(std::string_view name, int maxFrames = 600);
    void Step(int frames = 1);
    // Steps frames until `seconds` of unscaled time have passed.
    void RunFor(double seconds);

    // Presses and releases the pointer at the centre of the object as a player would, or
    // refuses when a player could not: the object is missing, inactive in the hierarchy, fully
    // transparent, not interactable, outside the canvas, or covered at its centre by another
    // control. The refusal says why ("cannot tap \"P\": it is covered at its centre by
    // \"Q\""); empty when tapped.
    std::string TryTap(std::string_view path);
    // TryTap with the refusal logged as an error; false when refused.
    bool Tap(std::string_view path);
    void TapAt(PointF canvasPoint);
    // Two taps whose four events arrive together in one frame, as a quick double tap does on
    // a slow frame; false (logged) like Tap.
    bool DoubleTap(std::string_view path);
    // The pointer, one frame per call.
    void PointerDown(PointF canvasPoint);
    void PointerMove(PointF canvasPoint);
    void PointerUp(PointF canvasPoint);
    // Presses at `from`, moves to `to` over `steps` frames, releases there.
    void Drag(PointF from, PointF to, int steps = 8);
    void Scroll(PointF canvasPoint, float notches);
    // Down in one frame, up in the next.
    void PressKey(KeyCode key);
    // Held together: all down in one frame, all up in the next (Shift+Tab).
    void PressKeys(const std::vector<KeyCode>& keys);
    void PressBack() { PressKey(KeyCode::Escape); }
    // One frame whose input events the caller delivers, as a burst of them arrives on a slow
    // frame (SDL events go through input.HandleSdlEvent, the window's own path).
    void Feed(const std::function<void(InputSystem&)>& events);

    // The object at the path, active or not; nullptr when there is none.
    GameObject* Find(std::string_view path) const;
    // The text of the label on the object (or the first one below it).
    std::optional<std::string> GetText(std::string_view path) const;
    // Active, under a drawn canvas, not faded out by its groups, and with a rectangle that
    // shows on the canvas (not clipped away by a mask).
    bool IsVisible(std::string_view path) const;
    std::optional<PointF> CenterOf(std::string_view path) const;
    // The visible objects at and under `path` (every loaded scene's when empty), in drawing
    // order, each with its path, its own label's text and whether Tap() would take it.
    std::vector<TreeEntry> Tree(std::string_view path = {}) const;
    // Tree() one object a line: "tap  Canvas/Ok  \"OK\"" or "-    Canvas/Title  \"Hello\"".
    std::string TreeText(std::string_view path = {}) const;

    // Draws a fresh frame's picture to a PNG file (folders are made); false (logged) on failure.
    bool Capture(const std::filesystem::path& file);

    Runtime& runtime() const;
    Renderer& renderer() const;
    InputSystem& input() const;
    float stepSeconds() const;

private:
    static std::unique_ptr<HeadlessDriver> Create(const EngineOptions& options);
    HeadlessDriver(std::unique_ptr<EngineHost> owned, EngineHost& host);

    std::unique_ptr<EngineHost> owned_;  // empty when attached
    EngineHost* host_;
};

}  // namespace engine::testing
