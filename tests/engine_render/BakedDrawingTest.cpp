// Baked drawings: painted once per key and device size, then blitted, looking as drawn.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlHandles.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

constexpr Color INK = Color::FromHex(0x141824);
constexpr Color SHADE = Color::FromHex(0x000000, 0.22f);
constexpr Color GOLD = Color::FromHex(0xE3B341);
// In canvas units, not device pixels: at a scale slightly above one half it covers about 305 x 215
// pixels.
constexpr RectF AREA{90.f, 140.f, 610.f, 430.f};

// Headless at an odd size, so the canvas scale is not whole and edges round.
class BakedDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        RendererSettings settings;
        settings.headless = true;
        settings.width = 541;
        settings.height = 961;
        renderer = Renderer::Create(settings);
        ASSERT_NE(renderer, nullptr);
    }

    // The frame's pixels (ARGB) after drawing `draw` over the ink.
    std::vector<std::uint32_t> Frame(const std::function<void()>& draw) {
        // Each frame goes through the PNG file and back, so the comparisons see saved pixels. The
        // same file is overwritten every time.
        renderer->BeginFrame(INK);
        draw();
        renderer->EndFrame();
        const auto file = folder.path() / "frame.png";
        EXPECT_TRUE(renderer->SaveScreenshot(file));
        sdl::SurfacePtr loaded(IMG_Load(file.c_str()));
        sdl::SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < argb->h; ++y) {
            // Rows lie pitch bytes apart, which can be more than four bytes per pixel times the
            // width, so only the first w pixels of each are copied.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
            pixels.insert(pixels.end(), row, row + argb->w);
        }
        return pixels;
    }

    // The largest difference of any channel of any pixel.
    static int LargestDifference(const std::vector<std::uint32_t>& a,
                                 const std::vector<std::uint32_t>& b) {
        EXPECT_EQ(a.size(), b.size());
        int largest = 0;
        // Stopping at the shorter frame keeps a size mismatch a reported failure instead of a read
        // past the end.
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            // Blue, green and red; alpha is left out of the comparison.
            for (int shift : {0, 8, 16}) {
                const int d = std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                       static_cast<int>((b[i] >> shift) & 0xFF));
                largest = std::max(largest, d);
            }
        }
        return largest;
    }

    // Layered translucent shapes in one colour, as a soft shadow draws them.
    void Shadow() {
        // Goes from the widest layer to the narrowest: grow is 18, 12, then 6, so the first covers
        // AREA exactly and the last sits 12 units inside it. Each has a third of SHADE's alpha,
        // and they add up towards the middle.
        for (int i = 3; i >= 1; --i) {
            const float grow = 6.f * static_cast<float>(i);
            renderer->FillRect({AREA.x + 18.f - grow, AREA.y + 18.f - grow,
                                AREA.width - 36.f + 2.f * grow, AREA.height - 36.f + 2.f * grow},
                               SHADE.WithAlpha(SHADE.a / 3.f), 24.f + grow);
        }
    }
    // An opaque ground with shapes of other colours over it.
    void Scenery() {
        renderer->FillRect(AREA, INK);
        // A radius of 150 on a 300 x 300 square gives a circle.
        renderer->FillRect({AREA.x + 40.f, AREA.y + 40.f, 300.f, 300.f}, GOLD.WithAlpha(0.3f),
                           150.f);
        renderer->DrawRectOutline({AREA.x + 200.f, AREA.y + 100.f, 300.f, 200.f}, GOLD, 5.f, 30.f);
    }

    test_support::TempFolder folder;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(BakedDrawingTest, LooksAsDrawnDirectlyUpToRounding) {
    struct Case {
        const char* name;
        std::function<void()> paint;
        Color clear;
        std::uint64_t key;
    };
    // The transparent bake is cleared to the shapes' own colour at alpha 0, so smoothed edges do
    // not mix with another hue. The keys differ so that neither case can reuse the other's bake.
    for (const Case& c : {Case{"transparent bake in the shapes' colour", [this] { Shadow(); },
                               SHADE.WithAlpha(0.f), 1},
                          Case{"opaque bake", [this] { Scenery(); }, INK, 2}}) {
        SCOPED_TRACE(c.name);
        // The same painting is shown three ways: directly, through the first DrawBaked for its
        // key, and through a second DrawBaked whose painter is empty. The last can match only if
        // the first bake was kept.
        const auto direct = Frame([&] { c.paint(); });
        const auto baking =
            Frame([&] { renderer->DrawBaked(c.key, AREA, c.clear, [&] { c.paint(); }); });
        const auto blitted = Frame([&] { renderer->DrawBaked(c.key, AREA, c.clear, [] {}); });
        EXPECT_LE(LargestDifference(direct, baking), 2);
        EXPECT_EQ(LargestDifference(baking, blitted), 0) << "the bake was not kept";
        // Without this, the checks above would also pass with nothing drawn. For the shadow, ink's
        // blue of 36 keeps about 0.8 of its value under three layers, a drop of about 7.
        EXPECT_GT(LargestDifference(direct, Frame([] {})), 5) << "the painting shows";
    }
}

TEST_F(BakedDrawingTest, PaintsOncePerKeyAndDeviceSize) {
    int paints = 0;
    const auto draw = [&](std::uint64_t key) {
        renderer->DrawBaked(key, AREA, INK, [&] {
            // Counts runs of the painter, not calls of DrawBaked.
            ++paints;
            Scenery();
        });
    };
    for (int frame = 0; frame < 3; ++frame) {
        Frame([&] { draw(7); });
    }
    EXPECT_EQ(paints, 1);
    Frame([&] { draw(8); });
    EXPECT_EQ(paints, 2) << "another key";
    // Key 7 was already baked at 541 x 961, so only the new size can cause the third painting.
    renderer->SetOutputSize(1080, 1920);
    Frame([&] { draw(7); });
    EXPECT_EQ(paints, 3) << "another size";
}

TEST_F(BakedDrawingTest, GroupOpacityAndClippingApplyToTheBlit) {
    // The painter is empty, so the bake is just its clear colour, a flat gold AREA. It is first
    // made while half opacity is pushed; the clipped frame uses the same key and expects full
    // gold, so opacity must apply to the blit and not end up in the bake.
    const auto faded = Frame([&] {
        renderer->PushOpacity(0.5f);
        renderer->DrawBaked(2, AREA, GOLD, [] {});
        renderer->PopOpacity();
    });
    const auto clipped = Frame([&] {
        // The clip ends at canvas y 240, about device row 120: row 100 is inside it, and row 250
        // is below it but still within AREA.
        renderer->PushClip({0.f, 0.f, 1080.f, AREA.y + 100.f});
        renderer->DrawBaked(2, AREA, GOLD, [] {});
        renderer->PopClip();
    });
    const int x = 200;  // inside AREA at 541 / 1080 scale
    const auto at = [](const std::vector<std::uint32_t>& pixels, int px, int py) {
        // Reads red only. The factor 541 is the row length and must match the width set in SetUp.
        return static_cast<int>((pixels[static_cast<std::size_t>(py * 541 + px)] >> 16) & 0xFF);
    };
    const int inside = 100;  // y of AREA's top part, device pixels
    // Red is 227 in GOLD and 20 in INK, so half opacity should give about 123.5.
    EXPECT_NEAR(at(faded, x, inside), (GOLD.r + INK.r) * 0.5f * 255.f, 3);
    EXPECT_NEAR(at(clipped, x, inside), GOLD.r * 255.f, 2);
    EXPECT_NEAR(at(clipped, x, 250), INK.r * 255.f, 2) << "below the clip";
}

}  // namespace
}  // namespace engine
