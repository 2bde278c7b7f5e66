/*
 * Checks the font size that TextLayoutEngine picks for a text, a box and a size range, by laying
 * the text out again at the larger sizes. A table row expects the maximum, the minimum or
 * something between rather than an exact number, so it does not hang on fine font details. Two
 * plain tests at the end cover a reversed range and the call that picks a size and lays out in one
 * step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextLayoutEngine.h"
#include "tests/support/QuotedText.h"

namespace engine {
namespace {

struct FitCase {
    const char* name;
    const char* text;
    float boxWidth;
    float boxHeight;
    int minSize;
    int maxSize;
    TextLanguage hint;
    // MIN also stands for failure: not even the smallest size fits, and it is returned all the
    // same. BETWEEN excludes both ends, so an answer that merely repeats a bound fails.
    enum Expect { MAX, MIN, BETWEEN } expect;
};

// gtest finds this by argument-dependent lookup and uses it to describe a failing parameter, so it
// has to stay in FitCase's namespace.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name << ": " << test_support::Quoted(c.text) << " in " << c.boxWidth << " x "
        << c.boxHeight << ", sizes " << c.minSize << " to " << c.maxSize << ", "
        << ToString(c.hint);
}

class BestFitTest : public testing::TestWithParam<FitCase> {
protected:
    // One engine serves all the rows, so a size cached for one text and box must not be returned
    // for another.
    static void SetUpTestSuite() { engine = std::make_unique<TextLayoutEngine>(); }
    static void TearDownTestSuite() { engine.reset(); }

    // Asks for a layout at one fixed size, which keeps the check independent of the search in
    // BestFitSize.
    bool FitsAt(const FitCase& c, int size) {
        TextStyle style;
        style.fontSizePx = size;
        style.language = c.hint;
        return engine->Layout(c.text, style, c.boxWidth, c.boxHeight)->fits;
    }

    static inline std::unique_ptr<TextLayoutEngine> engine;
};

TEST_P(BestFitTest, IsTheLargestSizeThatFits) {
    const FitCase& c = GetParam();
    TextStyle style;
    style.language = c.hint;
    const int size =
        engine->BestFitSize(c.text, style, c.boxWidth, c.boxHeight, c.minSize, c.maxSize);
    switch (c.expect) {
        case FitCase::MAX:
            EXPECT_EQ(size, c.maxSize);
            break;
        case FitCase::MIN:
            EXPECT_EQ(size, c.minSize);
            // Tells a true overflow from a text that happens to fit exactly at the minimum.
            EXPECT_FALSE(FitsAt(c, c.minSize));
            break;
        case FitCase::BETWEEN:
            EXPECT_GT(size, c.minSize);
            EXPECT_LT(size, c.maxSize);
            break;
    }
    if (c.expect != FitCase::MIN) {
        EXPECT_TRUE(FitsAt(c, size)) << "size " << size;
    }
    // No larger size in the range fits (checked one by one, not by search).
    for (int larger = size + 1; larger <= c.maxSize; ++larger) {
        EXPECT_FALSE(FitsAt(c, larger)) << "size " << larger << " fits too";
    }
    // Asking again gives the cached answer.
    EXPECT_EQ(engine->BestFitSize(c.text, style, c.boxWidth, c.boxHeight, c.minSize, c.maxSize),
              size);
}

// The long German word has no space to break at: in a box 500 wide it shrinks until it is whole,
// and in one 150 wide even size 28 is too large. The last argument names each test after its row,
// so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BestFitTest,
    testing::Values(
        FitCase{"ShortLabelTakesMax", "Play", 600.f, 120.f, 28, 48, TextLanguage::Default,
                FitCase::MAX},
        FitCase{"EmptyTextTakesMax", "", 100.f, 20.f, 28, 48, TextLanguage::Default, FitCase::MAX},
        FitCase{"TwoLineName", "Wolfgang Amadeus Mozart von Salzburg", 400.f, 140.f, 20, 80,
                TextLanguage::Default, FitCase::BETWEEN},
        FitCase{"SentenceInParagraph",
                "A wrong or missing answer costs three diamonds, and the game ends early.", 700.f,
                300.f, 10, 120, TextLanguage::Default, FitCase::BETWEEN},
        FitCase{"LongWordShrinksUntilWhole", "Donaudampfschifffahrtsgesellschaft", 500.f, 400.f, 10,
                90, TextLanguage::Default, FitCase::BETWEEN},
        FitCase{"LongWordTooLongEvenAtMin", "Donaudampfschifffahrtsgesellschaft", 150.f, 400.f, 28,
                48, TextLanguage::Default, FitCase::MIN},
        FitCase{"NothingFitsTakesMin", "Statistics of all games", 60.f, 10.f, 28, 48,
                TextLanguage::Default, FitCase::MIN},
        FitCase{"JapaneseWithoutSpaces", "ゲームの統計とすべてのレベルの最高記録", 300.f, 200.f, 10,
                120, TextLanguage::Japanese, FitCase::BETWEEN},
        FitCase{"ChineseWithoutSpaces", "我能吞下玻璃而不伤身体简体中文", 260.f, 160.f, 10, 120,
                TextLanguage::ChineseSimplified, FitCase::BETWEEN},
        FitCase{"KoreanWords", "다람쥐 헌 쳇바퀴에 타고파", 300.f, 200.f, 10, 120,
                TextLanguage::Korean, FitCase::BETWEEN}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(BestFitRangeTest, MinAboveMaxIsTreatedAsOneSize) {
    TextLayoutEngine engine;
    // With 40 as minimum and 30 as maximum, the minimum wins.
    EXPECT_EQ(engine.BestFitSize("Play", TextStyle{}, 600.f, 200.f, 40, 30), 40);
}

TEST(BestFitLayoutTest, LayoutBestFitUsesTheChosenSize) {
    TextLayoutEngine engine;
    TextStyle style;
    const int size = engine.BestFitSize("Wolfgang Amadeus Mozart", style, 400.f, 140.f, 20, 80);
    const auto layout =
        engine.LayoutBestFit("Wolfgang Amadeus Mozart", style, 400.f, 140.f, 20, 80);
    // The style passed in keeps its own size, so the chosen one has to be read from the returned
    // layout.
    EXPECT_EQ(layout->style.fontSizePx, size);
    EXPECT_TRUE(layout->fits);
    EXPECT_LE(layout->heightPx, 140.f);
}

}  // namespace
}  // namespace engine
