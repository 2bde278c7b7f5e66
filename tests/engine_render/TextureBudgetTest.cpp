// The renderer's kept textures (bakes, text runs, corner masks) stay within their budgets once
// what the frame draws has moved on, and never drop what the frame still draws.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextStyle.h"

namespace engine {
namespace {

constexpr RectF WHOLE{0.f, 0.f, Renderer::CANVAS_WIDTH, Renderer::CANVAS_HEIGHT};
constexpr Color INK = Color::FromHex(0x141824);
constexpr Color GOLD = Color::FromHex(0xE3B341);

// GoogleTest builds a new fixture for each test, so the kept textures and the count of paintings
// start from nothing.
class TextureBudgetTest : public testing::Test {
protected:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;
    // Four bytes for each output pixel: 540 * 960 * 4 = 2,073,600.
    static constexpr std::size_t FRAME_BYTES = std::size_t{WIDTH} * HEIGHT * 4;

    void SetUp() override {
        RendererSettings settings;
        settings.headless = true;
        settings.width = WIDTH;
        settings.height = HEIGHT;
        renderer = Renderer::Create(settings);
        // A fatal failure here keeps the test body from running, so the tests use the renderer
        // without a null check.
        ASSERT_NE(renderer, nullptr);
    }

    template <class Draw>
    void Frame(const Draw& draw) {
        renderer->BeginFrame(INK);
        draw();
        renderer->EndFrame();
    }

    // A bake of the whole canvas (one frame's bytes) for key, counting its paintings.
    void Bake(std::uint64_t key) {
        // The callback runs only when no kept texture serves the key, so paints counts misses, not
        // draws.
        renderer->DrawBaked(key, WHOLE, INK, [this] {
            ++paints;
            renderer->FillRect({100.f, 100.f, 400.f, 400.f}, GOLD, 40.f);
        });
    }

    std::unique_ptr<Renderer> renderer;
    int paints = 0;
};

TEST_F(TextureBudgetTest, BakesOfAScreenLeftBehindMakeRoomForTheNext) {
    Frame([&] { Bake(1); });
    Frame([&] { Bake(2); });
    EXPECT_EQ(paints, 2);
    // Both bakes together would be exactly two frames' bytes, so staying below that shows one was
    // dropped.
    EXPECT_LT(renderer->cachedTextureBytes(), 2 * FRAME_BYTES) << "the first bake is kept";
    Frame([&] { Bake(2); });
    EXPECT_EQ(paints, 2) << "the bake drawn is kept";
    Frame([&] { Bake(1); });
    EXPECT_EQ(paints, 3) << "the bake dropped is painted again";
}

// Six draws over three frames cost two paintings: dropping either bake to meet the budget would
// repaint it in the next frame and raise the count.
TEST_F(TextureBudgetTest, WhatAFrameDrawsIsKeptOverBudget) {
    for (int frame = 0; frame < 3; ++frame) {
        Frame([&] {
            Bake(1);
            Bake(2);
        });
    }
    EXPECT_EQ(paints, 2);
    EXPECT_GE(renderer->cachedTextureBytes(), 2 * FRAME_BYTES);
}

TEST_F(TextureBudgetTest, DiscsPaintedIntoABakeKeepNoMasks) {
    // Large discs: their corner masks are megabytes, needed again only if the bake is remade.
    const auto discs = [this] {
        // Sizes run from 900 down to 400, with half the size as radius, so each is a full circle
        // with corners of its own.
        for (int i = 0; i < 6; ++i) {
            const float size = 900.f - 100.f * static_cast<float>(i);
            renderer->FillRect({90.f, 90.f, size, size}, GOLD.WithAlpha(0.1f), size * 0.5f);
        }
    };
    Frame([&] { renderer->DrawBaked(5, WHOLE, GOLD.WithAlpha(0.f), discs); });
    // Equality leaves no room for even one mask beside the bake.
    EXPECT_EQ(renderer->cachedTextureBytes(), FRAME_BYTES) << "the bake alone";
    Frame(discs);
    EXPECT_GT(renderer->cachedTextureBytes(), FRAME_BYTES)
        << "masks of shapes drawn every frame are kept";
}

TEST_F(TextureBudgetTest, TextRunsOfAScreenLeftBehindGo) {
    TextStyle style;
    style.fontSizePx = 90;
    const auto labels = [&](const std::string& screen) {
        // 24 rows of 80 units fill the canvas height of 1920, and the screen's name in each text
        // keeps the two screens from sharing runs.
        for (int i = 0; i < 24; ++i) {
            renderer->DrawText(screen + " label " + std::to_string(i), style,
                               {0.f, 80.f * static_cast<float>(i), 1080.f, 80.f}, GOLD);
        }
    };
    Frame([&] { labels("first"); });
    const std::size_t oneScreen = renderer->cachedTextureBytes();
    // Guards the test itself: labels that fit the budget would never force anything out, and the
    // last check would prove nothing.
    ASSERT_GT(oneScreen, FRAME_BYTES / 4) << "the labels should outgrow the text budget";
    Frame([&] { labels("first"); });
    EXPECT_EQ(renderer->cachedTextureBytes(), oneScreen) << "drawn again, nothing is made anew";
    Frame([&] { labels("second"); });
    // Keeping both screens would come to about twice oneScreen; half as much again allows for the
    // second screen's texts differing in width.
    EXPECT_LT(renderer->cachedTextureBytes(), oneScreen * 3 / 2)
        << "the first screen's runs make room";
}

}  // namespace
}  // namespace engine
