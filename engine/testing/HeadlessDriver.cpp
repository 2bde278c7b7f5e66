/*
 * Plays a user's part against an EngineHost, either one it owns or one it is attached to. Input
 * actions become calls of the host's Frame with the fixed step, most of them passing a callback
 * that hands the InputSystem its events for that frame, so an action has been through its frames
 * when the method returns. Path-based actions and queries resolve their object through Find at the
 * moment of the call and keep no pointer between calls. The driver holds no scene state of its
 * own; what it reports is read from the runtime as the last frame left it.
 */
#include "engine/testing/HeadlessDriver.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/testing/EngineHost.h"
#include "engine/testing/TapCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::testing {

// The options are a copy, so forcing the flag leaves the caller's set unchanged.
std::unique_ptr<HeadlessDriver> HeadlessDriver::Start(EngineOptions options) {
    options.headless = true;
    return Create(options);
}

std::unique_ptr<HeadlessDriver> HeadlessDriver::StartInWindow(EngineOptions options) {
    options.headless = false;
    return Create(options);
}

std::unique_ptr<HeadlessDriver> HeadlessDriver::Create(const EngineOptions& options) {
    std::unique_ptr<EngineHost> host = EngineHost::Create(options);
    if (host == nullptr) {
        return nullptr;
    }
    // The reference is taken before the call because the order in which arguments are evaluated is
    // not fixed: with *host written beside std::move(host), the pointer could already be empty
    // when it is read.
    EngineHost& running = *host;
    return std::unique_ptr<HeadlessDriver>(new HeadlessDriver(std::move(host), running));
}

// With no owned host, destroying this driver leaves the engine running.
std::unique_ptr<HeadlessDriver> HeadlessDriver::Attach(EngineHost& host) {
    return std::unique_ptr<HeadlessDriver>(new HeadlessDriver(nullptr, host));
}

// The methods reach the engine through host_ in both modes; owned_ does nothing but tie the host's
// lifetime to the driver's.
HeadlessDriver::HeadlessDriver(std::unique_ptr<EngineHost> owned, EngineHost& host)
    : owned_(std::move(owned)), host_(&host) {}

// Defined here because the header only forward-declares EngineHost, and unique_ptr needs the
// complete type to delete it.
HeadlessDriver::~HeadlessDriver() = default;

bool HeadlessDriver::LoadScene(std::string_view name, int maxFrames) {
    if (!SceneManager::IsRegistered(name)) {
        Debug::LogError("HeadlessDriver: no scene named \"" + std::string(name) + "\"");
        return false;
    }
    auto operation = SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
    // The operation is checked before each frame, so one that is already done costs no frame, and
    // one that never finishes stops after maxFrames of them.
    for (int i = 0; i < maxFrames && !operation->isDone(); ++i) {
        Step();
    }
    // Catches both ways to fail: the frames ran out, or the load ended without success.
    if (!operation->isDone() || !operation->succeeded()) {
        Debug::LogError("HeadlessDriver: scene \"" + std::string(name) + "\" did not load");
        return false;
    }
    return true;  // its components started and it was drawn in the frame it loaded
}

void HeadlessDriver::Step(int frames) {
    // A count of zero or less runs nothing.
    for (int i = 0; i < frames; ++i) {
        host_->Frame(stepSeconds());
    }
}

void HeadlessDriver::RunFor(double seconds) {
    Runtime& rt = runtime();
    // The tiny tolerance keeps rounding in the summed clock from costing an extra frame when the
    // time lands just short of the target. Frames are whole, so the wait rounds up: if a frame
    // advances the clock by 0.25, both 1.0 and 0.9 seconds take four frames. Zero seconds puts the
    // end behind the present time and runs none.
    const double end = rt.clock().unscaledTime() + seconds - 1e-9;
    while (rt.clock().unscaledTime() < end) {
        Step();
    }
}

std::string HeadlessDriver::TryTap(std::string_view path) {
    const GameObject* object = Find(path);
    // A missing object gets a verdict built by hand, so it is refused through the same message
    // path as an object that TapCheck turns down.
    const TapVerdict verdict = object != nullptr ? TapCheck::Examine(*object)
                                                 : TapVerdict{false, {}, "there is no such object"};
    if (!verdict.ok) {
        return "cannot tap \"" + std::string(path) + "\": " + verdict.refusal;
    }
    // The point was fixed before the press frame, so the release lands in the same place even if
    // the press made the object move.
    TapAt(verdict.point);
    return "";
}

bool HeadlessDriver::Tap(std::string_view path) {
    const std::string refusal = TryTap(path);
    if (!refusal.empty()) {
        Debug::LogError("HeadlessDriver: " + refusal);
    }
    return refusal.empty();
}

void HeadlessDriver::TapAt(PointF canvasPoint) {
    PointerDown(canvasPoint);
    PointerUp(canvasPoint);
}

bool HeadlessDriver::DoubleTap(std::string_view path) {
    // The centre is worked out once, before the frame, so all four events share one point whatever
    // the first tap changes.
    const auto center = CenterOf(path);
    if (!center) {
        Debug::LogError("HeadlessDriver: cannot double-tap \"" + std::string(path) +
                        "\": no such object with a rectangle");
        return false;
    }
    // The order is down, up, down, up within a single callback; calling TapAt twice would spread
    // the same events over four frames.
    host_->Frame(stepSeconds(), [point = *center](InputSystem& in) {
        for (int tap = 0; tap < 2; ++tap) {
            in.PointerDown(point);
            in.PointerUp(point);
        }
    });
    return true;
}

void HeadlessDriver::PointerDown(PointF canvasPoint) {
    host_->Frame(stepSeconds(), [canvasPoint](InputSystem& in) { in.PointerDown(canvasPoint); });
}

void HeadlessDriver::PointerMove(PointF canvasPoint) {
    host_->Frame(stepSeconds(), [canvasPoint](InputSystem& in) { in.PointerMove(canvasPoint); });
}

void HeadlessDriver::PointerUp(PointF canvasPoint) {
    host_->Frame(stepSeconds(), [canvasPoint](InputSystem& in) { in.PointerUp(canvasPoint); });
}

void HeadlessDriver::Drag(PointF from, PointF to, int steps) {
    PointerDown(from);
    // At least one move is made, which avoids a division by zero below and makes sure the pointer
    // arrives at `to` before the release.
    const int count = std::max(1, steps);
    for (int i = 1; i <= count; ++i) {
        // Counting from 1 leaves out the starting point, already pressed, and ends at exactly t =
        // 1. From x = 0 to x = 80 in 8 steps the moves go to 10, 20 and so on up to 80; with the
        // press and the release that is ten frames.
        const float t = static_cast<float>(i) / static_cast<float>(count);
        PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    PointerUp(to);
}

void HeadlessDriver::Scroll(PointF canvasPoint, float notches) {
    host_->Frame(stepSeconds(), [canvasPoint, notches](InputSystem& in) {
        // The pointer is moved there first, in the same frame, so the input system knows its
        // position before the wheel event arrives.
        in.PointerMove(canvasPoint);
        in.Scroll(canvasPoint, notches);
    });
}

void HeadlessDriver::PressKey(KeyCode key) {
    PressKeys({key});
}

void HeadlessDriver::PressKeys(const std::vector<KeyCode>& keys) {
    // Keys go down in list order and come up in that same order, not reversed: for Shift+Tab,
    // Shift is released first. An empty list still runs both frames.
    host_->Frame(stepSeconds(), [&keys](InputSystem& in) {
        for (const KeyCode key : keys) {
            in.KeyDown(key);
        }
    });
    host_->Frame(stepSeconds(), [&keys](InputSystem& in) {
        for (const KeyCode key : keys) {
            in.KeyUp(key);
        }
    });
}

void HeadlessDriver::Feed(const std::function<void(InputSystem&)>& events) {
    host_->Frame(stepSeconds(), events);
}

// Splits at the first slash: "Canvas/Panel/Ok" looks for a root "Canvas" and hands "Panel/Ok" to
// its FindChild. Without a slash the whole path is the root's name and the rest is empty.
GameObject* HeadlessDriver::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (Scene* scene : runtime().loadedScenes()) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            GameObject& root = scene->GetRoot(i);
            // A root waiting to be destroyed is passed over, so a replacement of the same name is
            // found instead.
            if (root.name() != rootName || root.isDestroyQueued()) {
                continue;
            }
            if (rest.empty()) {
                return &root;
            }
            // A miss here does not end the search: another root of the same name, in this scene or
            // a later one, may hold the child. The first match wins.
            if (GameObject* found = root.FindChild(rest)) {
                return found;
            }
        }
    }
    return nullptr;
}

// An empty optional means no object or no label, which differs from a label whose text is empty.
std::optional<std::string> HeadlessDriver::GetText(std::string_view path) const {
    GameObject* object = Find(path);
    if (object == nullptr) {
        return std::nullopt;
    }
    const Text* label = object->GetComponent<Text>();
    // The object's own label takes precedence over those below it.
    if (label == nullptr) {
        label = object->GetComponentInChildren<Text>(true);
    }
    if (label == nullptr) {
        return std::nullopt;
    }
    return label->text();
}

bool HeadlessDriver::IsVisible(std::string_view path) const {
    const GameObject* object = Find(path);
    return object != nullptr && TapCheck::IsVisible(*object);
}

std::vector<TreeEntry> HeadlessDriver::Tree(std::string_view path) const {
    std::vector<GameObject*> tops;
    // An empty path starts from the roots directly, since Find would take it as the name of a
    // root. A path that finds nothing leaves the list empty.
    if (path.empty()) {
        for (Scene* scene : runtime().loadedScenes()) {
            for (std::size_t i = 0; i < scene->rootCount(); ++i) {
                if (!scene->GetRoot(i).isDestroyQueued()) {
                    tops.push_back(&scene->GetRoot(i));
                }
            }
        }
    } else if (GameObject* top = Find(path)) {
        tops.push_back(top);
    }
    std::vector<TreeEntry> entries;
    for (GameObject* top : tops) {
        top->VisitTree(
            [this, &entries](GameObject& object) {
                // The callback returns nothing, so this leaves out one object without telling the
                // walk to stop.
                if (!TapCheck::IsVisible(object)) {
                    return;
                }
                TreeEntry entry;
                entry.path = object.GetPath();
                if (const Text* label = object.GetComponent<Text>()) {
                    entry.text = label->text();
                }
                // A path that finds another object (a sibling of the same name) cannot be
                // tapped by path.
                entry.tappable = Find(entry.path) == &object && TapCheck::Examine(object).ok;
                entries.push_back(std::move(entry));
            },
            false);
    }
    return entries;
}

std::string HeadlessDriver::TreeText(std::string_view path) const {
    std::string text;
    for (const TreeEntry& entry : Tree(path)) {
        // Both markers are five characters wide, which lines the paths up in a column.
        text += entry.tappable ? "tap  " : "-    ";
        text += entry.path;
        if (!entry.text.empty()) {
            std::string shown = entry.text;
            for (char& c : shown) {
                // Line breaks in a label become spaces in this copy, so that each entry stays on
                // one line.
                c = c == '\n' ? ' ' : c;
            }
            text += "  \"" + shown + "\"";
        }
        text += '\n';
    }
    return text;
}

// Gives a point in canvas coordinates, as the pointer methods take them. It does not ask whether
// the object is visible or can be tapped.
std::optional<PointF> HeadlessDriver::CenterOf(std::string_view path) const {
    GameObject* object = Find(path);
    if (object == nullptr) {
        return std::nullopt;
    }
    const auto* rect = object->GetComponent<RectTransform>();
    if (rect == nullptr) {
        return std::nullopt;
    }
    return rect->GetCanvasRect().Center();
}

bool HeadlessDriver::Capture(const std::filesystem::path& file) {
    // A new frame is run first so that the picture shows the effects of the last action; a capture
    // therefore also advances the game by one step.
    Step();
    const bool saved = renderer().SaveScreenshot(file);
    if (saved) {
        Debug::Log("HeadlessDriver: saved " + file.string());
    }
    return saved;
}

Runtime& HeadlessDriver::runtime() const {
    return host_->runtime();
}

Renderer& HeadlessDriver::renderer() const {
    return host_->renderer();
}

InputSystem& HeadlessDriver::input() const {
    return host_->input();
}

// The time each frame is told has passed comes from the host's options, not from a measured clock,
// so the same actions cover the same game time on a fast or a slow machine.
float HeadlessDriver::stepSeconds() const {
    return host_->options().stepSeconds;
}

}  // namespace engine::testing
