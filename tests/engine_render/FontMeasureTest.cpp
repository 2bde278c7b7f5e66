/*
 * Compares the text engine's own measurements with those of SDL_ttf for the same face and size:
 * vertical metrics must be equal, run widths only close. Both sides go through the engine's
 * FontLibrary, where MetricsOf gives the computed numbers and Get the TTF_Font to compare with.
 * The last test gives it a damaged font file and expects a warning, zero widths and no font.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/platform/ScopedLogCapture.h"
#include "engine/render/TextLayoutEngine.h"
#include "engine/render/sdl/FontLibrary.h"
#include "tests/engine_render/LanguageSamples.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_samples::LANGUAGE_SAMPLES;

class FontMeasureTest : public testing::Test {
protected:
    static void SetUpTestSuite() { engine = std::make_unique<TextLayoutEngine>(); }
    static void TearDownTestSuite() { engine.reset(); }
    static inline std::unique_ptr<TextLayoutEngine> engine;
};

// Line metrics are computed from the font tables without SDL_ttf; they must be the ones
// SDL_ttf has for the font it draws with, at every size.
TEST_F(FontMeasureTest, MetricsAreThoseOfTheDrawnFont) {
    auto& fonts = engine->fonts();
    for (bool bold : {false, true}) {
        for (TextLanguage hint :
             {TextLanguage::Default, TextLanguage::Korean, TextLanguage::ChineseSimplified}) {
            // Covers the whole fallback chain, since a line may mix its faces and each brings its
            // own metrics.
            for (int face : fonts.Chain(bold, hint)) {
                for (int size : {1, 7, 12, 25, 44, 73, 120, 333}) {
                    const sdl::FontMetrics measured = fonts.MetricsOf(face, size);
                    TTF_Font* font = fonts.Get(face, size);
                    // ASSERT ends the test here because the SDL_ttf calls below need a real font.
                    ASSERT_NE(font, nullptr) << fonts.FaceName(face);
                    // SDL_ttf gives the descent as a negative number, while FontMetrics keeps it
                    // positive: -12 becomes 12.
                    const sdl::FontMetrics drawn{TTF_FontAscent(font), -TTF_FontDescent(font),
                                                 TTF_FontHeight(font), TTF_FontLineSkip(font)};
                    EXPECT_EQ(measured, drawn) << fonts.FaceName(face) << " at " << size;
                }
            }
        }
    }
}

// What the layout measures for a run is what SDL_ttf draws for it, at any size: advances
// scale linearly. Shaping may kern and join a little, hinting would round every glyph up.
TEST_F(FontMeasureTest, RunWidthsAreTheDrawnWidths) {
    auto& fonts = engine->fonts();
    for (const auto& sample : LANGUAGE_SAMPLES) {
        for (int size : {14, 44, 97}) {
            TextStyle style;
            style.fontSizePx = size;
            style.language = sample.hint;
            const auto layout = engine->Layout(sample.text, style, 1e6f, 1e6f);
            ASSERT_EQ(layout->lines.size(), 1u);
            const TextLine& line = layout->lines.front();
            for (const TextRun& run : line.runs) {
                // A copy of just the run, because TTF_SizeUTF8 reads up to the terminating NUL and
                // would otherwise measure the rest of the line too.
                const std::string text = line.text.substr(run.byteBegin, run.byteLength);
                int width = 0;
                int height = 0;
                ASSERT_EQ(
                    TTF_SizeUTF8(fonts.Get(run.fontFace, size), text.c_str(), &width, &height), 0);
                // Two pixels allow for rounding and 1.5 percent for shaping, so a run 400 pixels
                // wide may differ by 8.
                EXPECT_NEAR(run.width, static_cast<float>(width), 2.f + run.width * 0.015f)
                    << sample.code << " at " << size << ": " << text;
            }
        }
    }
}

TEST(FontFileTest, DamagedPrimaryFontIsLoggedAndTextLaysOutEmpty) {
    const test_support::TempFolder folder;
    // The name is the one looked up for the primary font, so the file is found and only reading it
    // fails.
    folder.Write("NotoSans-Regular.ttf", "not a font at all");
    ScopedLogCapture log;
    TextLayoutEngine engine(FontSettings{folder.path(), false});
    TextStyle style;
    const auto layout = engine.Layout("Hello", style, 100.f, 100.f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot read"));
    EXPECT_FALSE(engine.HasFonts());
    // Accepts a layout with no lines as well as one with lines, provided none has any width.
    for (const TextLine& line : layout->lines) {
        EXPECT_FLOAT_EQ(line.width, 0.f);
    }
    // Calling front() needs a chain that is not empty, so the damaged face must stay listed
    // although Get has no font for it.
    EXPECT_EQ(engine.fonts().Get(engine.fonts().Chain(false, TextLanguage::Default).front(), 20),
              nullptr);
}

}  // namespace
}  // namespace engine
