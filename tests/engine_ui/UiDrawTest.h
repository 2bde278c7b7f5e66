/*
 * Gives drawing tests a scene, a renderer without a window and a way to read its pixels. A test
 * fills rectangles in canvas units, steps the scene's runtime to draw, then reads pixels at a
 * tenth of those units.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine_ui/PixelProbe.h"
#include "tests/engine_ui/UiTestScene.h"

namespace enginetest {

// Draws through a real headless renderer at a tenth of the canvas and reads pixels back.
class UiDrawTest : public testing::Test {
protected:
    void SetUp() override {
        engine::RendererSettings settings;
        settings.width = 108;
        settings.height = 192;
        settings.headless = true;
        renderer = engine::Renderer::Create(settings);
        if (renderer == nullptr) {
            // Returns from this function only; a derived SetUp must check IsSkipped before it goes
            // on.
            GTEST_SKIP() << "no headless renderer";
        }
        ui = std::make_unique<engine::UiRenderer>(*renderer);
        ui->SetBackground(engine::Color::BLACK);
        ui->Install(scene.runtime);
    }

    SDL_Color PixelAt(int x, int y) { return enginetest::PixelAt(*renderer, x, y); }

    engine::GameObject& Fill(engine::GameObject& parent, const char* name, engine::Color color,
                             const engine::RectF& rect = {0.f, 0.f, 1080.f, 1920.f}) {
        engine::GameObject& o = UiTestScene::Panel(parent, name, rect);
        o.GetComponent<engine::Image>()->SetColor(color);
        return o;
    }

    // Members are destroyed in reverse order, so the UI renderer goes before the renderer it
    // refers to, and both before the runtime.
    UiTestScene scene;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::UiRenderer> ui;
};

}  // namespace enginetest
