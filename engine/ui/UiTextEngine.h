#pragma once

namespace engine {

class TextLayoutEngine;

// The text layout engine that labels measure with. The host installs the renderer's own, so
// that what a label measures is what gets drawn; without one (unit tests of screens), labels
// share a lazily made engine of their own. Main thread only.
class UiTextEngine {
public:
    static TextLayoutEngine& Get();
    // nullptr goes back to the built-in engine.
    static void Use(TextLayoutEngine* engine);
};

}  // namespace engine
