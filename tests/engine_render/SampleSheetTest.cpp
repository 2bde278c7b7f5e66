/*
 * Draws one tall page through the headless renderer and saves it as a PNG for viewing. The page
 * holds a heading, a row for each language sample, four tinted picture cards and a button. The
 * same coordinates are used for both output sizes, so the test parameter changes the renderer
 * settings and the expected image size but not the drawing code. Automatic checks cover whether
 * the sample texts fit and whether the saved file has the right dimensions; the rest is left to
 * the eye.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayoutEngine.h"
#include "engine/render/sdl/SdlHandles.h"
#include "tests/engine_render/LanguageSamples.h"

namespace engine {
namespace {

using testing_samples::LANGUAGE_SAMPLES;

constexpr Color INK = Color::FromHex(0x141824);
constexpr Color PANEL = Color::FromHex(0x1F2433);
constexpr Color GOLD = Color::FromHex(0xE3B341);
constexpr Color TEXT = Color::FromHex(0xF4F1EA);
constexpr Color GREEN = Color::FromHex(0x3FB37F);
constexpr Color CORAL = Color::FromHex(0xE5604D);

// A gradient picture, so scaling and tinting show in the sheet.
std::filesystem::path MakeGradient(const std::filesystem::path& path) {
    sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Red grows with x and green with y, up to 63 * 4 = 252, so neither spills into the
            // next channel. Indexing by y * 64 works because a row of 64 four-byte pixels has no
            // padding.
            pixels[y * 64 + x] = 0xFF000000u | (static_cast<std::uint32_t>(x * 4) << 16) |
                                 (static_cast<std::uint32_t>(y * 4) << 8) | 0xA0u;
        }
    }
    IMG_SavePNG(surface.get(), path.c_str());
    return path;
}

class SampleSheetTest : public testing::TestWithParam<std::pair<int, int>> {};

// The sheet every text change is looked at by eye: the fourteen languages, shapes, pictures.
// Saved under artefacts/ of the build folder.
TEST_P(SampleSheetTest, DrawsEveryLanguage) {
    const auto [width, height] = GetParam();
    RendererSettings settings;
    settings.headless = true;
    settings.width = width;
    settings.height = height;
    auto renderer = Renderer::Create(settings);
    ASSERT_NE(renderer, nullptr);
    // The folder has to exist before the gradient is written into it.
    std::filesystem::create_directories("artefacts");
    const auto picture = MakeGradient("artefacts/gradient.png");

    renderer->BeginFrame(INK);
    TextStyle title;
    title.fontSizePx = 72;
    title.bold = true;
    title.horizontalAlign = HorizontalAlign::Center;
    title.verticalAlign = VerticalAlign::Middle;
    renderer->FillRect({40, 40, 1000, 140}, PANEL, 36.f);
    const auto heading =
        renderer->text().LayoutBestFit("Kestrova — fourteen languages", title, 940, 140, 40, 72);
    // The rectangle has the same 940 by 140 size as the layout box, so the centring worked out
    // there holds on the page.
    renderer->DrawText(*heading, {70, 40, 940, 140}, GOLD);

    TextStyle body;
    body.fontSizePx = 44;
    body.verticalAlign = VerticalAlign::Middle;
    // Fourteen rows of 88 starting at 220 end at 1452. The cards then run from 1462 to 1697, clear
    // of the button at 1740; another language would shift the cards down by 88 and into it.
    float y = 220.f;
    for (const auto& sample : LANGUAGE_SAMPLES) {
        body.language = sample.hint;
        const RectF row{40, y, 1000, 80};
        renderer->FillRect(row, PANEL, 24.f);
        const RectF label{70, y, 940, 80};
        const auto layout =
            renderer->text().LayoutBestFit(sample.text, body, label.width, label.height, 24, 44);
        // A text that does not fit is reported without stopping, so the sheet is still completed
        // and shows the problem.
        EXPECT_TRUE(layout->fits) << sample.code;
        renderer->DrawText(*layout, label, TEXT);
        y += 88.f;
    }

    for (int i = 0; i < 4; ++i) {
        // Cards 235 wide at steps of 255 leave gaps of 20, and the last one ends at 1040, level
        // with the rows above.
        const RectF card{40.f + static_cast<float>(i) * 255.f, y + 10.f, 235.f, 235.f};
        renderer->FillRect(card, PANEL, 28.f);
        renderer->DrawPicture(picture, {card.x + 20, card.y + 20, 195, 195},
                              i == 1 ? GREEN : (i == 2 ? CORAL : Color::WHITE), i == 3);
        renderer->DrawRectOutline(card, i == 0 ? GOLD : TEXT.WithAlpha(0.4f), 4.f, 28.f);
    }
    TextStyle button = title;
    button.fontSizePx = 56;
    renderer->FillRect({190, 1740, 700, 140}, GOLD, 70.f);
    renderer->DrawText("Answer", button, {190, 1740, 700, 140}, INK);
    renderer->EndFrame();

    const std::string file =
        "artefacts/render_samples_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    // Reading the file back checks the size of what was really written to disk.
    sdl::SurfacePtr saved(IMG_Load(file.c_str()));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, width);
    EXPECT_EQ(saved->h, height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SampleSheetTest,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         [](const auto& info) {
                             // GoogleTest allows just letters, digits and underscores in these
                             // names, giving for example 540x960.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace engine
