#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "localisation/TranslationApplyScript.h"
#include "tests/localisation_apply/ApplyFixture.h"

namespace {

class CutTextToSizeTest : public ApplyFixture {};

TEST_F(CutTextToSizeTest, ShortensTwoUnitsAStepUntilItFitsOrCannotGoOn) {
    const std::string smile = "\xF0\x9F\x98\x80";
    const struct {
        const char* name;
        std::string text;
        std::string fitsText;  // the text the rectangle is made for at the minimum size
        std::string expected;
    } cases[] = {
        {"FitsAsItIs", "ABCDEFGHIJ", "ABCDEFGHIJ", "ABCDEFGHIJ"},
        {"FitsAfterOneStep", "ABCDEFGHIJ", "ABCDE...", "ABCDE..."},
        // Ten units never fitting: two steps, to 5 and to 3 units, then it stays.
        {"TenUnitsStopAfterTwoSteps", "ABCDEFGHIJ", "", "ABC..."},
        // Counted in units, not bytes: 15 units give five steps down to two letters.
        {"PolishCountsLetters", "Następny poziom", "", "Na..."},
        // A surrogate pair that a cut would split is left out whole.
        {"PairsStayWhole", "a" + smile + "b" + smile + "c" + smile, "", "a..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Text& label = MakeLabel(c.name, c.text, 4.f, 200.f, 20, 40);
        if (!c.fitsText.empty()) {
            engine::RectTransform::Of(label.gameObject())
                .SetSize({WidthAt(label, c.fitsText, 20) + 0.5f, 200.f});
        }
        TranslationApplyScript::CutTextToSize(label, "...", c.text);
        EXPECT_EQ(label.text(), c.expected);
        EXPECT_TRUE(label.bestFit());
        EXPECT_EQ(label.minSize(), 20);
        EXPECT_EQ(label.maxSize(), 40);
    }
}

TEST_F(CutTextToSizeTest, WithBestFitOffFitsAtTheFontSizeAndRestoresTheLabel) {
    const std::string full = "Perfect! Every answer was correct!";
    engine::Text& label = MakeLabel("Off", full, 0.f, 200.f, 10, 60);
    engine::RectTransform::Of(label.gameObject()).SetSize({WidthAt(label, full, 30) * 0.6f, 200.f});
    label.SetBestFit(false);
    label.SetFontSize(30);

    TranslationApplyScript::CutTextToSize(label, "...", "");

    EXPECT_FALSE(label.bestFit());
    EXPECT_EQ(label.fontSize(), 30);
    EXPECT_EQ(label.minSize(), 10);
    EXPECT_EQ(label.maxSize(), 60);
    ASSERT_GT(label.text().size(), 3u);
    EXPECT_TRUE(label.text().ends_with("..."));
    EXPECT_TRUE(full.starts_with(label.text().substr(0, label.text().size() - 3)));
    EXPECT_TRUE(FitsAt(label, 30));
    // Two more units would have fitted too only if the last step was not needed.
    const std::string longer = full.substr(0, label.text().size() - 3 + 2) + "...";
    EXPECT_GT(WidthAt(label, longer, 30), engine::RectTransform::Of(label.gameObject()).size().x);
}

TEST_F(CutTextToSizeTest, ResetBestFitFieldSetsTheMaximumToTheFittingSize) {
    engine::Text& label = MakeFittedLabel("Fitted", "Settings", 37);
    TranslationApplyScript::ResetBestFitField(label);
    EXPECT_EQ(label.maxSize(), 37);
    EXPECT_EQ(label.text(), "Settings");
}

}  // namespace
