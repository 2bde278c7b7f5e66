/*
 * Checks how a label picks its font size and when it lays itself out again. The tests share one
 * 300 x 120 label with best-fit limits of 10 and 80, change its text, rectangle or switches, and
 * compare the size in the layout with the one the label has cached. Only relations and limits are
 * checked where the size depends on the machine's fonts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextLayoutEngine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTextEngine.h"
#include "tests/engine_ui/UiTestScene.h"

namespace {

using engine::Text;

class TextTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the tests below can count on
        // fonts being there.
        if (!engine::UiTextEngine::Get().HasFonts()) {
            GTEST_SKIP() << "no fonts on this machine";
        }
        label.SetText("A label with several words in it");
        label.SetMinSize(10);
        label.SetMaxSize(80);
    }

    enginetest::UiTestScene scene;
    Text& label = enginetest::UiTestScene::Box(scene.canvas, "label", {0.f, 0.f, 300.f, 120.f})
                      .AddComponent<Text>();
};

TEST_F(TextTest, BestFitSizeIsUnknownUntilTheLabelIsLaidOut) {
    label.SetBestFit(true);
    EXPECT_EQ(label.cachedBestFitSize(), 0.f);
    const int expected = label.MeasureBestFit();
    EXPECT_EQ(label.cachedBestFitSize(), 0.f);  // measuring leaves the label alone
    label.GetLayout();
    EXPECT_EQ(label.cachedBestFitSize(), static_cast<float>(expected));
    EXPECT_GT(expected, 10);
    EXPECT_LT(expected, 80);
}

TEST_F(TextTest, BestFitSizeIsReportedInDevicePixels) {
    // With a factor of 2 a layout size of 20 has to be reported as 40; the layout itself stays in
    // canvas units.
    scene.canvas.GetComponent<engine::Canvas>()->SetScaleFactorOverride(2.f);
    label.SetBestFit(true);
    const int size = label.GetLayout().style.fontSizePx;
    EXPECT_EQ(label.cachedBestFitSize(), 2.f * static_cast<float>(size));
}

TEST_F(TextTest, TheLayoutFollowsChangesOfTextAndRectangle) {
    label.SetBestFit(true);
    const int before = label.GetLayout().style.fontSizePx;
    label.SetText(label.text() + " and quite a few more words after them");
    const int longer = label.GetLayout().style.fontSizePx;
    EXPECT_LT(longer, before);
    // Both sides double from 300 x 120, so a larger size than the one for the longer text must
    // fit.
    label.rectTransform().SetSizeDelta({600.f, 240.f});
    EXPECT_GT(label.GetLayout().style.fontSizePx, longer);
}

TEST_F(TextTest, WithoutBestFitTheFontSizeIsUsed) {
    label.SetFontSize(33);
    EXPECT_EQ(label.GetLayout().style.fontSizePx, 33);
    EXPECT_EQ(label.cachedBestFitSize(), 33.f);
}

TEST_F(TextTest, MeasuringIgnoresTheSwitchAndTakesAnyText) {
    label.SetBestFit(false);
    // Empty text fits at any size, so the search ends at the maximum.
    EXPECT_EQ(label.MeasureBestFit(""), 80);
    EXPECT_EQ(label.MeasureBestFit(std::string(400, 'W')), 10);  // the minimum when none fits
}

TEST_F(TextTest, PreferredSizeGrowsWithTheText) {
    const float shortWidth = label.preferredWidth();
    label.SetText(label.text() + label.text());
    // The text is doubled; asking for 1.5 times the width leaves room for what happens at the
    // seam.
    EXPECT_GT(label.preferredWidth(), shortWidth * 1.5f);
    EXPECT_GT(label.preferredHeight(), 0.f);
}

}  // namespace
