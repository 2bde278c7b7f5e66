/*
 * Tests two components that give a list of labels one common font size, the smallest at which
 * every text still fits. LabelAdjuster measures for itself in its first frame and fixes the font
 * size with best fit off. BestFitLabelAdjuster keeps best fit on, waits until the labels have been
 * laid out, and then lowers their maximum. The tests run frames with Step and play the renderer's
 * part with LayOut, so the order of these calls decides what an adjuster can see.
 */
#include <gtest/gtest.h>

#include <string>

#include "localisation/BestFitLabelAdjuster.h"
#include "localisation/LabelAdjuster.h"
#include "tests/localisation_apply/ApplyFixture.h"

using engine::LogLevel;
using Kestrova::Utils::BestFitLabelAdjuster;
using Kestrova::Utils::LabelAdjuster;

namespace {

class LabelAdjusterTest : public ApplyFixture {
protected:
    // Three labels whose texts fit at 40, 32 and 36.
    LabelAdjuster::LabelList ThreeLabels() {
        // The smallest size is in the middle, so taking the first or last label's size would be
        // noticed.
        return {&MakeFittedLabel("Play", "Play", 40, 5, 55),
                &MakeFittedLabel("Settings", "Settings", 32, 5, 55),
                &MakeFittedLabel("Stats", "Statistics", 36, 5, 55)};
    }
    template <class T>
    T& Adjuster(LabelAdjuster::LabelList labels) {
        // Start runs in the next Step, so the fields set here are ready in time.
        auto& adjuster = canvas->gameObject().AddComponent<T>();
        adjuster.canvas = canvas;
        adjuster.labelList = std::move(labels);
        return adjuster;
    }
    // What the UI renderer does for each label in a frame.
    static void LayOut(const LabelAdjuster::LabelList& labels) {
        for (const auto& label : labels) {
            // Asking for the layout fills the cached best-fit size, which BestFitLabelAdjuster
            // waits for.
            label->GetLayout();
        }
    }
};

TEST_F(LabelAdjusterTest, GivesEveryLabelTheSmallestFittingSizeWithoutBestFit) {
    LabelAdjuster::LabelList labels = ThreeLabels();
    LabelAdjuster& adjuster = Adjuster<LabelAdjuster>(labels);
    adjuster.debugLogIsEnabled = true;
    runtime.Step(0.f);
    for (const auto& label : labels) {
        SCOPED_TRACE(label->gameObject().name());
        // The sizes 40, 32 and 36 give 32 for all three, while the maximum of 55 stays as it was.
        EXPECT_EQ(label->fontSize(), 32);
        EXPECT_FALSE(label->bestFit());
        EXPECT_EQ(label->maxSize(), 55);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Kestrova.Utils.LabelAdjuster: MinBestSize: 32"));
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "Kestrova.Utils.LabelAdjuster: Settings - Font: 32 Gen: (Min: 32, "
                             "Max: 40) Scale: 1 GenWithScale: 32"));
    EXPECT_EQ(log.Count(LogLevel::Info, "Kestrova.Utils.LabelAdjuster: Label: Stats - PrefWidth: "),
              2);
}

TEST_F(LabelAdjusterTest, MeasurementLeavesTheLabelsAsTheyWere) {
    LabelAdjuster::LabelList labels = ThreeLabels();
    // One label starts with best fit off: it must still be measured, and be off again afterwards.
    labels[1]->SetBestFit(false);
    LabelAdjuster& adjuster = Adjuster<LabelAdjuster>({});
    const Kestrova::Utils::GenBestFit fit = adjuster.GenerateBestFitFontSizes(labels);
    EXPECT_EQ(fit.minBestFit, 32);
    EXPECT_EQ(fit.maxBestFit, 40);
    EXPECT_FALSE(labels[1]->bestFit());
    EXPECT_EQ(labels[1]->cachedBestFitSize(), 0.f);  // never laid out
    // The labels fit at 32 and 36, so the average is 68 / 2 = 34.
    EXPECT_EQ(adjuster.GenerateBestFitAvgFontSize({labels[1], labels[2]}), 34);

    // With no labels the starting values come back, a minimum of 1000 above a maximum of 0. A
    // caller must not take them for sizes.
    const Kestrova::Utils::GenBestFit none = adjuster.GenerateBestFitFontSizes({});
    EXPECT_EQ(none.minBestFit, 1000);
    EXPECT_EQ(none.maxBestFit, 0);
}

TEST_F(LabelAdjusterTest, AverageRoundsDown) {
    LabelAdjuster& adjuster = Adjuster<LabelAdjuster>({});
    adjuster.debugLogIsEnabled = true;
    // The sum is 65, and half of it, 32.5, is cut to 32.
    const int average = adjuster.GenerateBestFitAvgFontSize(
        {&MakeFittedLabel("A", "Play", 30), &MakeFittedLabel("B", "Play", 35)});
    EXPECT_EQ(average, 32);
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "Kestrova.Utils.LabelAdjuster: MinBestSize: 30, MaxBestSize: 35, "
                             "AvgBestSize: 32"));
}

TEST_F(LabelAdjusterTest, BestFitAdjusterCapsAllLabelsOnceTheyAreLaidOut) {
    LabelAdjuster::LabelList labels = ThreeLabels();
    // These settings differ from what Start should establish, so the change to 5, 55 and best fit
    // on is visible.
    for (const auto& label : labels) {
        label->SetMinSize(20);
        label->SetMaxSize(80);
        label->SetBestFit(false);
    }
    BestFitLabelAdjuster& adjuster = Adjuster<BestFitLabelAdjuster>(labels);
    runtime.Step(0.f);  // Start, then an Update before any layout
    for (const auto& label : labels) {
        EXPECT_TRUE(label->bestFit());
        EXPECT_EQ(label->minSize(), 5);
        EXPECT_EQ(label->maxSize(), 55);
    }
    // Nothing has been laid out yet, so the adjuster has no size to apply and must stay ready for
    // a later frame.
    EXPECT_TRUE(adjuster.resizeFonts);
    EXPECT_FALSE(adjuster.BestFitIsDone(labels));

    LayOut(labels);
    EXPECT_EQ(adjuster.GetMinBestFontSize(labels), 32);
    log.Clear();
    runtime.Step(0.f);
    for (const auto& label : labels) {
        SCOPED_TRACE(label->gameObject().name());
        EXPECT_EQ(label->maxSize(), 32);
        EXPECT_TRUE(label->bestFit());
    }
    EXPECT_FALSE(adjuster.resizeFonts);
    // Two lines for each of the three labels appear even with the debug switch off; the
    // MinBestSize line needs the switch.
    EXPECT_EQ(log.Count(LogLevel::Info, "Kestrova.Utils.LabelAdjuster: Label: "), 6);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "BestFitLabelAdjuster: MinBestSize"));

    // Done for good: a later layout at other sizes changes nothing.
    labels[0]->SetMaxSize(50);
    LayOut(labels);
    runtime.Step(0.f);
    EXPECT_EQ(labels[0]->maxSize(), 50);
}

TEST_F(LabelAdjusterTest, EmptyListSetsNothingAndKeepsWaiting) {
    LabelAdjuster& plain = Adjuster<LabelAdjuster>({});
    BestFitLabelAdjuster& bestFit = Adjuster<BestFitLabelAdjuster>({});
    bestFit.debugLogIsEnabled = true;
    runtime.RunFrames(3);
    EXPECT_TRUE(bestFit.resizeFonts);
    // An empty list answers 0 and does not count as done, so resizeFonts stays set however many
    // frames pass.
    EXPECT_EQ(bestFit.GetMinBestFontSize({}), 0);
    EXPECT_FALSE(bestFit.BestFitIsDone({}));
    EXPECT_TRUE(plain.labelList.empty());
    EXPECT_TRUE(log.lines().empty());
}

// The size is divided by the scale and cut: 65 / 2 = 32.5 gives 32. A tiny tolerance absorbs float
// error near a whole number, yet 29.7 still gives 29. A scale of 0 answers 0 instead of dividing.
TEST_F(LabelAdjusterTest, LaidOutSizesAreCutToLabelUnits) {
    const struct {
        float layoutSizePx;
        float scale;
        int expected;
    } cases[] = {
        {65.f, 2.f, 32},  // cut, not rounded
        {40.f, 1.f, 40},
        {31.f / 3.f, 1.f / 3.f, 31},  // a hair under 31 after the division still is 31
        {29.7f, 1.f, 29},
        {0.f, 0.5f, 0},
        {40.f, 0.f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.layoutSizePx) + " / " + std::to_string(c.scale));
        EXPECT_EQ(LabelAdjuster::ToLabelSize(c.layoutSizePx, c.scale), c.expected);
    }
}

TEST_F(LabelAdjusterTest, BestFitSizesAreReadThroughTheCanvasScale) {
    canvas->SetScaleFactorOverride(2.f);
    LabelAdjuster::LabelList labels = ThreeLabels();
    BestFitLabelAdjuster& adjuster = Adjuster<BestFitLabelAdjuster>(labels);
    adjuster.debugLogIsEnabled = true;
    runtime.Step(0.f);
    LayOut(labels);
    // The cached size is in scaled pixels: 32 label units at scale 2 make 64. The adjuster has to
    // divide by the scale again, or the maximum would become 64 instead of 32.
    EXPECT_EQ(labels[1]->cachedBestFitSize(), 64.f);
    runtime.Step(0.f);
    EXPECT_EQ(labels[2]->maxSize(), 32);
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "Kestrova.Utils.BestFitLabelAdjuster: MinBestSize: 32"));
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "FontSize: 44, MinFontSize: 5, MaxFontSize: 32 "
                             "BestFitFontSize: 32"));
}

}  // namespace
