/*
 * Draws frames without a window and checks the pixels that come out. A test begins a frame, draws,
 * and calls Capture, which ends the frame, saves it as a PNG and decodes it; Pixel then reads from
 * that decoded copy, so it shows the latest capture and not later drawing. Further checks cover
 * picture memory, text placement, and how outputs of other shapes map to the canvas.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/ScopedLogCapture.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayoutEngine.h"
#include "engine/render/sdl/SdlHandles.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

struct Rgb {
    int r, g, b;
};

constexpr Color BACKGROUND = Color::FromHex(0x141824);
constexpr Color GOLD = Color::FromHex(0xE3B341);

// Draws headless at the canvas size (scale 1) unless a test resizes; reads pixels back through
// the screenshot, so every check also covers the PNG path.
class HeadlessRendererTest : public testing::Test {
protected:
    void SetUp() override {
        RendererSettings settings;
        settings.headless = true;
        settings.width = 1080;
        settings.height = 1920;
        renderer = Renderer::Create(settings);
        ASSERT_NE(renderer, nullptr);
    }
    // Runs even when SetUp failed; resetting an empty pointer does nothing.
    void TearDown() override { renderer.reset(); }

    // Finishes the frame, saves it, and keeps the decoded PNG for Pixel().
    void Capture() {
        renderer->EndFrame();
        const auto file = folder.path() / "frame.png";
        ASSERT_TRUE(renderer->SaveScreenshot(file));
        shot.reset(IMG_Load(file.c_str()));
        ASSERT_NE(shot, nullptr);
        // A decoded PNG may come in several pixel layouts. Converting it to a single 32-bit one
        // lets Pixel read any capture the same way.
        rgba.reset(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }

    Rgb Pixel(int x, int y) const {
        // The pitch is in bytes and may exceed four times the width, so the row is found in bytes
        // before the cast. Coordinates are not checked and must lie inside the capture, which is
        // smaller than the canvas when the output is.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        // A pixel is packed as 0xAARRGGBB: 0xFFE3B341 gives red 227, green 179 and blue 65.
        const std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>(value & 0xFF)};
    }

    static void ExpectColor(Rgb actual, Color expected, int tolerance = 2) {
        // Color channels run from 0 to 1, pixels from 0 to 255. The tolerance absorbs rounding.
        EXPECT_NEAR(actual.r, expected.r * 255.f, tolerance);
        EXPECT_NEAR(actual.g, expected.g * 255.f, tolerance);
        EXPECT_NEAR(actual.b, expected.b * 255.f, tolerance);
    }

    std::filesystem::path MakePicture(const char* name, int width, int height) {
        sdl::SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        // Opaque white, so a tinted picture shows exactly the tint.
        SDL_FillRect(surface.get(), nullptr, 0xFFFFFFFF);
        const auto path = folder.path() / name;
        IMG_SavePNG(surface.get(), path.c_str());
        return path;
    }

    test_support::TempFolder folder;
    std::unique_ptr<Renderer> renderer;
    sdl::SurfacePtr shot;
    sdl::SurfacePtr rgba;
};

TEST_F(HeadlessRendererTest, FillsRoundedRectanglesWithSmoothCorners) {
    renderer->BeginFrame(BACKGROUND);
    // Covers x 100 to 500 and y 100 to 300. With radius 40 the top left arc is centred on (140,
    // 140): (100, 100) is about 57 away and stays background, while (111, 111) is about 41 away,
    // right at the edge.
    renderer->FillRect({100, 100, 400, 200}, GOLD, 40.f);
    renderer->FillRect({600, 100, 200, 200}, GOLD);
    Capture();
    ExpectColor(Pixel(300, 200), GOLD);
    ExpectColor(Pixel(100, 100), BACKGROUND);  // cut corner
    ExpectColor(Pixel(600, 100), GOLD);        // square corner
    ExpectColor(Pixel(120, 200), GOLD);        // left band between the corners
    // On the arc the edge is blended, neither colour.
    const Rgb edge = Pixel(111, 111);
    // Red is 20 in the background and 227 in the gold, so a blended edge must fall between 31 and
    // 216.
    EXPECT_GT(edge.r, 0x14 + 10);
    EXPECT_LT(edge.r, 0xE3 - 10);
}

TEST_F(HeadlessRendererTest, OutlinesLeaveTheInsideEmpty) {
    renderer->BeginFrame(BACKGROUND);
    renderer->DrawRectOutline({100, 100, 400, 200}, GOLD, 6.f, 30.f);
    Capture();
    ExpectColor(Pixel(300, 102), GOLD);
    ExpectColor(Pixel(300, 200), BACKGROUND);
    ExpectColor(Pixel(102, 200), GOLD);
}

TEST_F(HeadlessRendererTest, BlendsTranslucentShapesAndOpacityGroups) {
    renderer->BeginFrame(Color::BLACK);
    // Half white over black gives about 128. If the parts of a rounded shape overlapped, pixels
    // there would be blended twice and show about 191.
    renderer->FillRect({0, 0, 100, 100}, Color::WHITE.WithAlpha(0.5f), 20.f);
    // The group's opacity applies to what is drawn until PopOpacity; the third square, drawn after
    // it, is fully white again.
    renderer->PushOpacity(0.5f);
    renderer->FillRect({200, 0, 100, 100}, Color::WHITE);
    renderer->PopOpacity();
    renderer->FillRect({400, 0, 100, 100}, Color::WHITE);
    Capture();
    EXPECT_NEAR(Pixel(50, 50).r, 128, 3);
    EXPECT_NEAR(Pixel(25, 50).r, 128, 3) << "corner parts blend like the middle";
    EXPECT_NEAR(Pixel(250, 50).r, 128, 3);
    EXPECT_EQ(Pixel(450, 50).r, 255);
}

TEST_F(HeadlessRendererTest, ClipStackLimitsDrawing) {
    renderer->BeginFrame(Color::BLACK);
    renderer->PushClip({0, 0, 500, 500});
    // The outer clip ends at 500 and this one starts at 100, so 100 to 500 remains on both axes.
    // (50, 300) fails the inner clip and (600, 300) the outer one.
    renderer->PushClip({100, 100, 1000, 1000});  // intersected with the outer clip
    renderer->FillRect({0, 0, 1080, 1920}, Color::WHITE);
    renderer->PopClip();
    renderer->PopClip();
    // With both clips popped, drawing outside them works again.
    renderer->FillRect({900, 900, 10, 10}, Color::WHITE);
    Capture();
    EXPECT_EQ(Pixel(300, 300).r, 255);
    EXPECT_EQ(Pixel(50, 300).r, 0);
    EXPECT_EQ(Pixel(600, 300).r, 0);
    EXPECT_EQ(Pixel(905, 905).r, 255);
}

TEST_F(HeadlessRendererTest, TintsPicturesAndKeepsTheirAspect) {
    const auto wide = MakePicture("wide.png", 40, 20);
    renderer->BeginFrame(Color::BLACK);
    // The last argument keeps the aspect: 40x20 grows five times to 200x100 and is centred,
    // covering y 50 to 150. Row 20 therefore stays black.
    renderer->DrawPicture(wide, {0, 0, 200, 200}, Color{1.f, 0.f, 0.f, 1.f}, true);
    // Without that argument the picture is stretched over the whole square, so row 20 is covered
    // here.
    renderer->DrawPicture(wide, {300, 0, 200, 200}, Color::WHITE.WithAlpha(0.5f));
    Capture();
    ExpectColor(Pixel(100, 100), Color{1.f, 0.f, 0.f, 1.f});
    EXPECT_EQ(Pixel(100, 20).r, 0) << "the 2:1 picture sits in the middle band";
    EXPECT_NEAR(Pixel(400, 20).r, 128, 3);
    const PictureHandle handle = renderer->LoadPicture(wide);
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(handle.width, 40);
    // The extra "." names the same file, so the handle must be the one already given out.
    EXPECT_EQ(renderer->LoadPicture(folder.path() / "." / "wide.png").id, handle.id)
        << "decoded once";
}

TEST_F(HeadlessRendererTest, MissingOrBrokenPictureWarnsOnceAndDrawsNothing) {
    const auto broken = folder.path() / "broken.png";
    std::FILE* file = std::fopen(broken.c_str(), "wb");
    std::fputs("not a picture", file);
    std::fclose(file);
    ScopedLogCapture log;
    // One path does not exist, the other opens but does not decode. Each is asked for three times,
    // yet warns once, so the failure has to be remembered.
    for (const auto& path : {folder.path() / "missing.png", broken}) {
        renderer->BeginFrame(Color::BLACK);
        renderer->DrawPicture(path, {0, 0, 200, 200});
        renderer->DrawPicture(path, {0, 0, 200, 200});
        EXPECT_FALSE(renderer->LoadPicture(path).IsValid());
        Capture();
        EXPECT_EQ(Pixel(100, 100).r, 0);
        EXPECT_EQ(log.Count(LogLevel::Warning, path.filename().string()), 1);
    }
}

TEST_F(HeadlessRendererTest, APictureDrawnOnlySmallerKeepsAHalvingStepThatDrawsTheSame) {
    // Stripes and a gradient, so every scaling step shows in the pixels.
    sdl::SurfacePtr pattern(
        SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < 256; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pattern->pixels) +
                                                     y * pattern->pitch);
        for (int x = 0; x < 256; ++x) {
            // Red alternates between 0 and 255 in stripes three pixels wide, green equals the row,
            // and blue is 0.
            row[x] = 0xFF000000u | (((x / 3) % 2 != 0 ? 255u : 0u) << 16) |
                     (static_cast<std::uint32_t>(y) << 8);
        }
    }
    const auto small = folder.path() / "small.png";
    const auto whole = folder.path() / "whole.png";
    // The same pixels are saved under two names so that they are held as two pictures, each with
    // its own drawing history.
    IMG_SavePNG(pattern.get(), small.c_str());
    IMG_SavePNG(pattern.get(), whole.c_str());
    const auto region = [this] {
        std::vector<int> values;
        for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 70; ++x) {
                const Rgb c = Pixel(x, y);
                values.insert(values.end(), {c.r, c.g, c.b});
            }
        }
        return values;
    };
    renderer->BeginFrame(Color::BLACK);
    renderer->DrawPicture(small, {0, 0, 70, 70});
    Capture();
    const std::vector<int> fromStep = region();
    // Halving 256 once gives 128, still enough for 70; halving again would give 64, which is too
    // small. The held step takes 128 * 128 * 4 = 65,536 bytes instead of 262,144.
    EXPECT_EQ(renderer->heldPictureBytes(), std::size_t{128 * 128 * 4});
    renderer->BeginFrame(Color::BLACK);
    // Drawn at full size in an earlier frame, so the smaller drawing that follows starts from the
    // full pixels and not from a halved step.
    renderer->DrawPicture(whole, {0, 0, 256, 256});
    renderer->EndFrame();
    renderer->BeginFrame(Color::BLACK);
    renderer->DrawPicture(whole, {0, 0, 70, 70});
    Capture();
    EXPECT_EQ(region(), fromStep) << "scaled from the decoded pixels";
    EXPECT_EQ(renderer->heldPictureBytes(), std::size_t{(128 * 128 + 256 * 256) * 4})
        << "one drawn whole keeps its pixels";
    renderer->BeginFrame(Color::BLACK);
    // The held 128-pixel step is too small for this size. The full pixels replace it, which is why
    // the total becomes exactly two full pictures.
    renderer->DrawPicture(small, {0, 0, 256, 256});
    Capture();
    EXPECT_EQ(renderer->heldPictureBytes(), std::size_t{256 * 256 * 4 * 2})
        << "drawn whole, it is decoded again";
    // Column 4 is in the second stripe (4 / 3 = 1, odd), so red is 255; column 1 is in the first,
    // so red is 0. Green at row 200 is 200.
    EXPECT_EQ(Pixel(4, 10).r, 255);
    EXPECT_EQ(Pixel(1, 200).r, 0);
    EXPECT_EQ(Pixel(1, 200).g, 200);
}

TEST_F(HeadlessRendererTest, TextIsDrawnWhereTheLayoutPutsIt) {
    TextStyle style;
    style.fontSizePx = 60;
    style.horizontalAlign = HorizontalAlign::Center;
    const RectF box{100, 300, 800, 200};
    const auto layout = renderer->text().Layout("Statistics", style, box.width, box.height);
    renderer->BeginFrame(Color::BLACK);
    renderer->DrawText(*layout, box, Color::WHITE);
    Capture();
    // The bounds start reversed, so the first bright pixel sets them all. If no text appears they
    // stay that way and the checks below fail.
    int left = 1080;
    int right = -1;
    int top = 1920;
    int bottom = -1;
    // The box spans rows 300 to 500; the scan goes 50 further both ways to catch text drawn
    // outside it.
    for (int y = 250; y < 550; ++y) {
        for (int x = 0; x < 1080; ++x) {
            if (Pixel(x, y).r > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    const TextLine& line = layout->lines.at(0);
    // Line positions are relative to the box, so its origin is added. The slack allows for the
    // blank margin beside glyphs.
    EXPECT_NEAR(left, box.x + line.x, 6);
    EXPECT_NEAR(right, box.x + line.x + line.width, 6);
    EXPECT_NEAR(bottom, box.y + line.baselineY, 3) << "no descenders in the word";
    EXPECT_LT(top, box.y + line.baselineY - 30);
}

TEST_F(HeadlessRendererTest, LetterboxesAWideOutput) {
    renderer->SetOutputSize(1000, 900);
    EXPECT_EQ(Screen::width(), 1000);
    EXPECT_EQ(Screen::height(), 900);
    const RectF viewport = renderer->canvasViewport();
    // The height decides: 900 / 1920 = 0.46875. The canvas is then 506.25 wide, leaving bars of
    // about 247 on each side.
    EXPECT_FLOAT_EQ(renderer->canvasScale(), 900.f / 1920.f);
    EXPECT_FLOAT_EQ(viewport.height, 900.f);
    EXPECT_NEAR(viewport.x, (1000.f - 1080.f * 900.f / 1920.f) / 2.f, 1.f);
    const PointF centre = renderer->WindowToCanvas({500.f, 450.f});
    EXPECT_NEAR(centre.x, 540.f, 2.f);
    EXPECT_NEAR(centre.y, 960.f, 2.f);
    renderer->BeginFrame(Color::WHITE);
    // Reaches past the canvas on every side, so drawing beyond its edges must not widen the
    // capture.
    renderer->FillRect({-100, -100, 2000, 3000}, Color::WHITE);
    Capture();
    EXPECT_EQ(shot->w, static_cast<int>(viewport.width)) << "the screenshot is the canvas only";
    EXPECT_EQ(Pixel(5, 5).r, 255);
}

TEST_F(HeadlessRendererTest, FillsATallOutputWithATallerCanvas) {
    renderer->SetOutputSize(412, 915);
    // About 2398.5. The width decides the scale here, and the canvas grows in height until it
    // fills the output, so there are no bars.
    const float canvasHeight = 1080.f * 915.f / 412.f;
    EXPECT_FLOAT_EQ(renderer->canvasHeight(), canvasHeight);
    EXPECT_FLOAT_EQ(Screen::canvasHeight(), canvasHeight);
    EXPECT_FLOAT_EQ(renderer->canvasScale(), 412.f / 1080.f);
    const RectF viewport = renderer->canvasViewport();
    EXPECT_EQ(viewport.x, 0.f);
    EXPECT_EQ(viewport.y, 0.f);
    EXPECT_EQ(viewport.width, 412.f);
    EXPECT_EQ(viewport.height, 915.f);
    const PointF bottom = renderer->WindowToCanvas({206.f, 915.f});
    EXPECT_NEAR(bottom.x, 540.f, 1.f);
    EXPECT_NEAR(bottom.y, canvasHeight, 1.f);
    renderer->BeginFrame(Color::BLACK);
    // Ten canvas units at a scale of about 0.38 make nearly four output rows, roughly 911 to 915.
    // Row 913 is inside the strip and row 900 above it.
    renderer->FillRect({0.f, canvasHeight - 10.f, 1080.f, 10.f}, Color::WHITE);
    Capture();
    EXPECT_EQ(shot->h, 915);
    EXPECT_EQ(Pixel(206, 913).r, 255) << "the canvas's bottom edge is the output's";
    EXPECT_EQ(Pixel(206, 900).r, 0);
}

}  // namespace
}  // namespace engine
