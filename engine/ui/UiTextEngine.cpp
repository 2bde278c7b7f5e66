/*
 * Hands out the layout engine through one shared pointer, which is borrowed and not owned; while
 * it is null, Get falls back to an engine made on first use.
 */
#include "engine/ui/UiTextEngine.h"

#include <memory>

#include "engine/render/TextLayoutEngine.h"

namespace engine {

namespace {

TextLayoutEngine* installed = nullptr;

TextLayoutEngine& BuiltIn() {
    static std::unique_ptr<TextLayoutEngine> engine = std::make_unique<TextLayoutEngine>();
    return *engine;
}

}  // namespace

TextLayoutEngine& UiTextEngine::Get() {
    return installed != nullptr ? *installed : BuiltIn();
}

void UiTextEngine::Use(TextLayoutEngine* engine) {
    installed = engine;
}

}  // namespace engine
