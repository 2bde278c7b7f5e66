/*
 * Checks finished layouts by their numbers: line positions, heights, runs and widths. Expected
 * values are derived from other fields of the same layout, or from a second layout with one
 * setting changed, so the tests do not depend on exact font metrics. One engine is shared by the
 * whole suite.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayoutEngine.h"

namespace engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    // The engine is built once before the first test and released after the last, so a test must
    // not leave anything in it that another would notice.
    static void SetUpTestSuite() { engine = std::make_unique<TextLayoutEngine>(); }
    static void TearDownTestSuite() { engine.reset(); }
    static inline std::unique_ptr<TextLayoutEngine> engine;
};

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
    };
    const Case cases[] = {{HorizontalAlign::Left, VerticalAlign::Top},
                          {HorizontalAlign::Center, VerticalAlign::Middle},
                          {HorizontalAlign::Right, VerticalAlign::Bottom}};
    for (const Case& c : cases) {
        TextStyle style;
        style.fontSizePx = 40;
        style.horizontalAlign = c.h;
        style.verticalAlign = c.v;
        const auto layout = engine->Layout("Settings and more", style, 300.f, 400.f);
        // The checks below index the second line, so the test stops here if the text did not wrap
        // in two.
        ASSERT_EQ(layout->lines.size(), 2u);
        for (const TextLine& line : layout->lines) {
            const float space = 300.f - line.width;
            const float expected = c.h == HorizontalAlign::Left     ? 0.f
                                   : c.h == HorizontalAlign::Center ? space / 2.f
                                                                    : space;
            EXPECT_FLOAT_EQ(line.x, expected);
        }
        // A baseline lies one ascent below the top of its line, so subtracting the ascent gives
        // the top of the text block. A block 100 px high in the 400 px box should start at 0, 150
        // or 300.
        const float top = layout->lines[0].baselineY - layout->ascentPx;
        const float expectedTop = c.v == VerticalAlign::Top      ? 0.f
                                  : c.v == VerticalAlign::Middle ? (400.f - layout->heightPx) / 2.f
                                                                 : 400.f - layout->heightPx;
        EXPECT_FLOAT_EQ(top, expectedTop);
        EXPECT_FLOAT_EQ(layout->lines[1].baselineY - layout->lines[0].baselineY,
                        layout->lineHeightPx);
    }
}

TEST_F(TextLayoutTest, LineSpacingScalesTheLineHeight) {
    TextStyle style;
    // Two lines are needed, since the total height is compared as well as the height of one line.
    const auto single = engine->Layout("a\nb", style, 500.f, 500.f);
    style.lineSpacing = 1.5f;
    const auto spaced = engine->Layout("a\nb", style, 500.f, 500.f);
    EXPECT_FLOAT_EQ(spaced->lineHeightPx, single->lineHeightPx * 1.5f);
    EXPECT_GT(spaced->heightPx, single->heightPx);
}

TEST_F(TextLayoutTest, RunsSplitByFontAndCoverTheLine) {
    TextStyle style;
    style.language = TextLanguage::Japanese;
    const auto layout = engine->Layout("Level 日本 two", style, 2000.f, 200.f);
    ASSERT_EQ(layout->lines.size(), 1u);
    const TextLine& line = layout->lines[0];
    // The runs are "Level ", "日本 " and "two": a space stays with the run before it and does not
    // start a new one. Their byte lengths are 6, 7 and 3.
    ASSERT_EQ(line.runs.size(), 3u);
    float x = 0.f;
    std::size_t bytes = 0;
    for (const TextRun& run : line.runs) {
        // Each run has to begin where the previous one ended, in pixels and in bytes, so a gap or
        // an overlap fails here.
        EXPECT_FLOAT_EQ(run.x, x);
        EXPECT_EQ(run.byteBegin, bytes);
        x += run.width;
        bytes += run.byteLength;
    }
    EXPECT_FLOAT_EQ(x, line.width);
    EXPECT_EQ(bytes, line.text.size());
    EXPECT_EQ(line.text.substr(line.runs[1].byteBegin, line.runs[1].byteLength), "日本 ");
}

TEST_F(TextLayoutTest, WrappedLinesStayInsideTheWidth) {
    TextStyle style;
    style.fontSizePx = 48;
    style.language = TextLanguage::ChineseSimplified;
    const auto layout = engine->Layout("我能吞下玻璃而不伤身体，简体中文。", style, 250.f, 1000.f);
    EXPECT_GT(layout->lines.size(), 2u);
    for (const TextLine& line : layout->lines) {
        EXPECT_LE(line.width, 250.f);
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this is a test for a leading comma.
        EXPECT_NE(line.text.rfind("，", 0), 0u) << "a comma never starts a line";
    }
    EXPECT_TRUE(layout->fits);
}

TEST_F(TextLayoutTest, PreferredWidthIsTheWidestUnwrappedLine) {
    TextStyle style;
    const float both = engine->PreferredWidth("Statistics\nAll", style);
    const float first = engine->PreferredWidth("Statistics", style);
    // The newline separates the two words, so the shorter second line adds nothing to the width.
    EXPECT_FLOAT_EQ(both, first);
    EXPECT_GT(first, engine->PreferredWidth("All", style));
    EXPECT_FLOAT_EQ(engine->PreferredWidth("", style), 0.f);
}

TEST_F(TextLayoutTest, BoldIsWider) {
    TextStyle regular;
    TextStyle bold;
    bold.bold = true;
    // Text and size are equal on both sides; weight is the one difference.
    EXPECT_GT(engine->PreferredWidth("Diamonds 30", bold),
              engine->PreferredWidth("Diamonds 30", regular));
}

}  // namespace
}  // namespace engine
