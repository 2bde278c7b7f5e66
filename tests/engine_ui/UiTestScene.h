#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/RectF.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace enginetest {

// A runtime with one canvas covering the reference canvas, and helpers to put rectangles on it.
class UiTestScene {
public:
    UiTestScene() : canvas(engine::GameObject::Create("Canvas")) {
        engine::Screen::SetResolution(engine::Screen::REFERENCE_WIDTH,
                                      engine::Screen::REFERENCE_HEIGHT);
        canvas.AddComponent<engine::Canvas>();
        runtime.Step(0.f);
    }

    // A child of `parent` at a canvas rectangle (parent given as covering the whole canvas).
    static engine::GameObject& Box(engine::GameObject& parent, std::string name,
                                   const engine::RectF& rect) {
        engine::GameObject& child = parent.CreateChild(std::move(name));
        engine::RectTransform& t = engine::RectTransform::Of(child);
        t.Place({0.f, 0.f}, {rect.width, rect.height}, {rect.x, rect.y});
        return child;
    }
    // The same with an Image, so the pointer can hit it.
    static engine::GameObject& Panel(engine::GameObject& parent, std::string name,
                                     const engine::RectF& rect) {
        engine::GameObject& child = Box(parent, std::move(name), rect);
        child.AddComponent<engine::Image>();
        return child;
    }

    engine::Runtime runtime;
    engine::GameObject& canvas;
};

}  // namespace enginetest
