/*
 * Checks which font face draws which character. Sample lines must be fully covered by the fallback
 * chain of their language, and the language hint must decide which CJK face supplies an ideograph.
 * The tests go from a laid-out line to its runs and ask the engine's FontLibrary about the face of
 * each run. Others point FontSettings at a temporary folder to check the search order and what
 * happens without fonts. The expected names and one path rely on installed Noto fonts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/ScopedLogCapture.h"
#include "engine/render/TextLayoutEngine.h"
#include "engine/render/detail/Utf8.h"
#include "engine/render/sdl/FontLibrary.h"
#include "tests/engine_render/LanguageSamples.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_samples::LANGUAGE_SAMPLES;
using testing_samples::LanguageSample;

class FontCoverageTest : public testing::TestWithParam<LanguageSample> {
protected:
    static void SetUpTestSuite() { engine = std::make_unique<TextLayoutEngine>(); }
    static void TearDownTestSuite() { engine.reset(); }
    static inline std::unique_ptr<TextLayoutEngine> engine;
};

// Every character of the line is drawn by a face of its chain that has a glyph for it.
TEST_P(FontCoverageTest, EveryCharacterHasAGlyph) {
    const LanguageSample& sample = GetParam();
    TextStyle style;
    style.language = sample.hint;
    for (bool bold : {false, true}) {
        style.bold = bold;
        // A box a million pixels each way rules out wrapping, so the single line can be compared
        // with the whole sample.
        const auto layout = engine->Layout(sample.text, style, 1e6f, 1e6f);
        ASSERT_EQ(layout->lines.size(), 1u);
        const TextLine& line = layout->lines.front();
        EXPECT_EQ(line.text, sample.text);
        auto& fonts = engine->fonts();
        const auto chain = fonts.Chain(bold, sample.hint);
        std::size_t checked = 0;
        for (const TextRun& run : line.runs) {
            EXPECT_NE(std::find(chain.begin(), chain.end(), run.fontFace), chain.end());
            // Runs are byte ranges into the line's UTF-8 text, not character counts; an ideograph
            // such as 骨 takes three bytes.
            const auto runText = std::string_view(line.text).substr(run.byteBegin, run.byteLength);
            for (const auto& cp : detail::DecodeUtf8(runText)) {
                EXPECT_TRUE(fonts.Provides(run.fontFace, cp.value))
                    << sample.code << ": U+" << std::hex << static_cast<unsigned>(cp.value)
                    << " not in " << fonts.FaceName(run.fontFace);
                ++checked;
            }
        }
        // The loops visit only what lies inside runs. Comparing the totals catches characters that
        // no run covers, which would otherwise go unnoticed.
        EXPECT_EQ(checked, detail::DecodeUtf8(sample.text).size());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FontCoverageTest, testing::ValuesIn(LANGUAGE_SAMPLES),
                         [](const testing::TestParamInfo<LanguageSample>& info) {
                             std::string name(info.param.code);
                             // gtest does not allow '-' in a test name, so a code such as zh-rCN
                             // would become zhrCN.
                             std::erase(name, '-');
                             return name;
                         });

// The same ideograph must come from the face of the text's language.
TEST(FontFaceChoiceTest, LanguageHintPicksTheCjkFace) {
    TextLayoutEngine engine;
    struct Case {
        TextLanguage hint;
        bool bold;
        const char* face;
    };
    // The text stays the same and only hint and weight change. Default shares the Japanese face.
    const Case cases[] = {
        {TextLanguage::Japanese, false, "Noto Sans CJK JP"},
        {TextLanguage::Korean, false, "Noto Sans CJK KR"},
        {TextLanguage::ChineseSimplified, false, "Noto Sans CJK SC"},
        {TextLanguage::ChineseSimplified, true, "Noto Sans CJK SC Bold"},
        {TextLanguage::Default, false, "Noto Sans CJK JP"},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.language = c.hint;
        style.bold = c.bold;
        const auto layout = engine.Layout("Ab 骨", style, 1000.f, 1000.f);
        ASSERT_EQ(layout->lines.size(), 1u);
        const auto& runs = layout->lines[0].runs;
        // Exactly two runs also means that the space joined a neighbour instead of forming a third
        // run.
        ASSERT_EQ(runs.size(), 2u) << "Latin and the ideograph are separate runs";
        EXPECT_EQ(engine.fonts().FaceName(runs[0].fontFace),
                  c.bold ? "Noto Sans Bold" : "Noto Sans");
        EXPECT_EQ(engine.fonts().FaceName(runs[1].fontFace), c.face);
    }
}

TEST(FontFaceChoiceTest, LanguageCodesMapToHints) {
    // The code expected for Japanese is jp, not the ISO code ja. A language without a hint of its
    // own, such as pl, gives Default.
    EXPECT_EQ(TextLanguageForCode("jp"), TextLanguage::Japanese);
    EXPECT_EQ(TextLanguageForCode("ko"), TextLanguage::Korean);
    EXPECT_EQ(TextLanguageForCode("zh-rCN"), TextLanguage::ChineseSimplified);
    EXPECT_EQ(TextLanguageForCode("pl"), TextLanguage::Default);
}

TEST(FontFolderTest, FontDirectoryIsSearchedFirst) {
    const test_support::TempFolder folder;
    const auto link = folder.path() / "NotoSans-Regular.ttf";
    // The link leads to the installed font, so the content is identical and only the path tells
    // which place was searched first. FacePath must therefore return the link itself, not its
    // target.
    std::filesystem::create_symlink("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", link);
    sdl::FontLibrary fonts(FontSettings{folder.path(), true});
    EXPECT_EQ(fonts.FacePath(fonts.Chain(false, TextLanguage::Default).front()), link);
}

TEST(FontFolderTest, NoFontsMeansEmptyTextNotACrash) {
    const test_support::TempFolder folder;
    // Declared before the engine so that it also catches what the constructor logs.
    ScopedLogCapture log;
    // With false, the empty folder is not backed up by the installed fonts.
    TextLayoutEngine engine(FontSettings{folder.path(), false});
    EXPECT_FALSE(engine.HasFonts());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NotoSans-Regular.ttf not found"));
    TextStyle style;
    EXPECT_TRUE(engine.Layout("Hello", style, 100.f, 100.f)->lines.empty());
    // The maximum comes back, as it does for empty text, and not the minimum that stands for text
    // too large for its box.
    EXPECT_EQ(engine.BestFitSize("Hello", style, 100.f, 100.f, 10, 40), 40);
}

}  // namespace
}  // namespace engine
