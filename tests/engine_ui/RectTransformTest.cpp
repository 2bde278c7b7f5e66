/*
 * Checks where a rectangle ends up on the canvas, given its anchors, pivot, size, scale and
 * parent. A table of layouts runs through one parameterised test; separate tests cover offsets,
 * nested scale, the screen area above a bottom strip, and changing parents. They read rectangles
 * straight after setting them, without drawing. The window size and the strip are state shared by
 * the whole process, so the test that changes them puts them back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenArea.h"
#include "tests/engine_ui/UiTestScene.h"

namespace {

using engine::RectF;
using engine::RectTransform;
using engine::Vector2;

// Compares to a hundredth of a unit, since scales and fractions of the canvas leave rounding
// errors in the floats.
void ExpectRect(const RectF& actual, const RectF& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

struct LayoutCase {
    const char* name;
    // Applied to a fresh child of the canvas, so a case sets only what differs from the defaults.
    std::function<void(RectTransform&)> layout;
    RectF expected;  // on the 1080 x 1920 canvas
};

// GoogleTest finds this by its name and argument type, and prints the case's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class RectLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayoutTest, PlacesTheRectangleOnTheCanvas) {
    enginetest::UiTestScene scene;
    RectTransform& rect = RectTransform::Of(scene.canvas.CreateChild("child"));
    GetParam().layout(rect);
    ExpectRect(rect.GetCanvasRect(), GetParam().expected);
}

const LayoutCase LAYOUTS[] = {
    {"CentredByDefault",
     [](RectTransform& r) {
         // The default anchors and pivot are the middle: (1080 - 200) / 2 = 440 and (1920 - 100) /
         // 2 = 910.
         r.SetSizeDelta({200.f, 100.f});
     },
     {440.f, 910.f, 200.f, 100.f}},
    {"TopLeftCorner",
     [](RectTransform& r) {
         r.Place({0.f, 0.f}, {300.f, 200.f}, {20.f, 30.f});
     },
     {20.f, 30.f, 300.f, 200.f}},
    {"BottomRightCorner",
     [](RectTransform& r) {
         // The point given first is both anchor and pivot, so the rectangle's own bottom right
         // corner is moved in from the canvas corner: 1080 - 20 - 300 = 760 and 1920 - 30 - 200 =
         // 1690.
         r.Place({1.f, 1.f}, {300.f, 200.f}, {-20.f, -30.f});
     },
     {760.f, 1690.f, 300.f, 200.f}},
    {"StretchedWithInsets",
     [](RectTransform& r) { r.Stretch(10.f, 20.f, 30.f, 40.f); },
     {10.f, 20.f, 1040.f, 1860.f}},
    {"StretchedAcrossOnly",
     [](RectTransform& r) {
         r.SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
         // On a stretched axis the delta is added to the anchors' span, 1080 - 100 = 980; on the
         // other axis, where the anchors meet, it is the size itself.
         r.SetSizeDelta({-100.f, 80.f});
     },
     {50.f, 920.f, 980.f, 80.f}},
    {"PivotAtBottomMovesTheRectUp",
     [](RectTransform& r) {
         // y grows downwards, so a pivot of 1 is the bottom edge. That edge sits on the middle at
         // 960 and the top at 860.
         r.SetPivot({0.5f, 1.f});
         r.SetSizeDelta({100.f, 100.f});
     },
     {490.f, 860.f, 100.f, 100.f}},
    {"ScaledAroundThePivot",
     [](RectTransform& r) {
         r.SetSizeDelta({200.f, 200.f});
         // The size on the canvas halves to 100 while the central pivot stays at (540, 960), which
         // puts the corner at (490, 910).
         r.SetLocalScale({0.5f, 0.5f});
     },
     {490.f, 910.f, 100.f, 100.f}},
    {"SizeSetOnStretchedAnchors",
     [](RectTransform& r) {
         r.Stretch();
         // SetSize gives the final size whatever the anchors span, unlike the delta above; the
         // rectangle stays centred, (1080 - 500) / 2 = 290.
         r.SetSize({500.f, 400.f});
     },
     {290.f, 760.f, 500.f, 400.f}},
};

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, RectLayoutTest, testing::ValuesIn(LAYOUTS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransformTest, OffsetsAreTheEdgesDistancesFromTheAnchors) {
    enginetest::UiTestScene scene;
    RectTransform& rect = RectTransform::Of(scene.canvas.CreateChild("child"));
    rect.Stretch();
    rect.SetOffsetMin({40.f, 100.f});
    // The maximum offset is measured from the far anchor, so a negative value moves the edge
    // inwards: the width is 1080 - 40 - 60 = 980 and the height 1920 - 100 - 200 = 1620.
    rect.SetOffsetMax({-60.f, -200.f});
    EXPECT_EQ(rect.offsetMin(), (Vector2{40.f, 100.f}));
    EXPECT_EQ(rect.offsetMax(), (Vector2{-60.f, -200.f}));
    ExpectRect(rect.GetCanvasRect(), {40.f, 100.f, 980.f, 1620.f});
}

TEST(RectTransformTest, ChildrenFollowTheirParentsScaleAndPlace) {
    enginetest::UiTestScene scene;
    auto& parent =
        enginetest::UiTestScene::Box(scene.canvas, "parent", {100.f, 200.f, 400.f, 400.f});
    RectTransform::Of(parent).SetLocalScale({2.f, 2.f});  // pivot at its top-left corner
    RectTransform& child = RectTransform::Of(parent.CreateChild("child"));
    child.Stretch(10.f, 10.f, 10.f, 10.f);
    // The insets are scaled with the parent: the corner is 100 + 10 * 2 = 120 across, and the
    // width (400 - 20) * 2 = 760.
    ExpectRect(child.GetCanvasRect(), {120.f, 220.f, 760.f, 760.f});
    const engine::PointF corner = child.LocalToCanvas({0.f, 0.f});
    EXPECT_NEAR(child.CanvasToLocal(corner).x, 0.f, 0.01f);
}

// A screen's canvas on windows of several shapes, with and without a banner strip kept at the
// bottom: taller than 9:16 it grows taller and gives up the strip's height unscaled; where the
// room above the strip is less than the reference height the screen is fitted in, centred.
TEST(RectTransformTest, TheScreenAreaFollowsTheWindowsShapeAndTheBottomStrip) {
    struct Case {
        const char* name;
        int width, height;
        float strip;
        RectF screen;  // the stretched canvas of a screen, on the canvas
    };
    // A 412 x 915 window keeps the width of 1080 and grows to about 2398.5 units high. Less the
    // strip that is still over 1920, so its screen isn't scaled.
    const float tall = 1080.f * 915.f / 412.f;
    const float fitted = 1770.f / 1920.f;
    // A height of 2000 less 150 leaves 1850, short of 1920, so even this taller window is scaled,
    // to a width of about 1040.6 with 19.7 on either side.
    const float fitted2000 = 1850.f / 1920.f;
    const Case cases[] = {
        {"reference", 1080, 1920, 0.f, {0.f, 0.f, 1080.f, 1920.f}},
        {"tall phone", 412, 915, 0.f, {0.f, 0.f, 1080.f, tall}},
        {"tablet", 1536, 2048, 0.f, {0.f, 0.f, 1080.f, 1920.f}},
        {"reference with strip",
         1080,
         1920,
         150.f,
         {(1080.f - 1080.f * fitted) / 2.f, 0.f, 1080.f * fitted, 1770.f}},
        {"tall phone with strip", 412, 915, 150.f, {0.f, 0.f, 1080.f, tall - 150.f}},
        {"a little taller with strip",
         1080,
         2000,
         150.f,
         {(1080.f - 1080.f * fitted2000) / 2.f, 0.f, 1080.f * fitted2000, 1850.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::UiTestScene scene;
        // Set after the scene is built, because its constructor sets the reference resolution.
        engine::Screen::SetResolution(c.width, c.height);
        engine::ScreenArea::SetBottomStripPx(c.strip);
        ExpectRect(RectTransform::Of(scene.canvas).GetCanvasRect(), c.screen);
        // A bar anchored to the bottom sits right above the strip.
        RectTransform& bar = RectTransform::Of(scene.canvas.CreateChild("bar"));
        bar.Place({0.5f, 1.f}, {1080.f, 200.f});
        EXPECT_NEAR(bar.GetCanvasRect().Bottom(), c.screen.Bottom(), 0.01f);
        // An overlay's own canvas keeps the whole canvas.
        engine::GameObject& overlay = engine::GameObject::Create("overlay");
        overlay.AddComponent<engine::Canvas>().SetFillsWholeCanvas(true);
        ExpectRect(RectTransform::Of(overlay).GetCanvasRect(),
                   {0.f, 0.f, 1080.f, engine::Screen::CanvasHeightFor(c.width, c.height)});
        // The next scene's constructor resets the resolution but not the strip, which would
        // otherwise carry over into later cases and tests.
        engine::ScreenArea::SetBottomStripPx(0.f);
        engine::Screen::SetResolution(engine::Screen::REFERENCE_WIDTH,
                                      engine::Screen::REFERENCE_HEIGHT);
    }
}

class ReparentTest : public testing::Test {
protected:
    enginetest::UiTestScene scene;
    engine::GameObject& from =
        enginetest::UiTestScene::Box(scene.canvas, "from", {100.f, 100.f, 300.f, 300.f});
    engine::GameObject& to =
        enginetest::UiTestScene::Box(scene.canvas, "to", {500.f, 900.f, 400.f, 600.f});
    // Created inside the first box, so the members must stay in this order.
    RectTransform& moved =
        RectTransform::Of(enginetest::UiTestScene::Box(from, "moved", {20.f, 30.f, 120.f, 80.f}));
};

TEST_F(ReparentTest, KeepingThePlaceLeavesTheRectangleWhereItWas) {
    // Halving the new parent means that the size and offset must both be converted to keep the
    // same canvas rectangle; an unscaled parent would test only the offset.
    RectTransform::Of(to).SetLocalScale({0.5f, 0.5f});
    const RectF before = moved.GetCanvasRect();
    moved.SetParent(&RectTransform::Of(to), true);
    EXPECT_EQ(moved.gameObject().parent(), &to);
    ExpectRect(moved.GetCanvasRect(), before);
}

TEST_F(ReparentTest, ResettingPutsItRelativeToTheNewParent) {
    moved.SetParent(&RectTransform::Of(to), false);
    // The offsets are kept and counted from the new parent's corner: 500 + 20 = 520 and 900 + 30 =
    // 930.
    ExpectRect(moved.GetCanvasRect(), {520.f, 930.f, 120.f, 80.f});
}

TEST_F(ReparentTest, LocalPositionZeroPutsThePivotOnTheParentsPivot) {
    moved.SetParent(&RectTransform::Of(to), true);
    // With both pivots in the middle, a local position of zero must make the centres meet,
    // whatever the two sizes are.
    moved.SetPivot({0.5f, 0.5f});
    RectTransform::Of(to).SetPivot({0.5f, 0.5f});
    moved.SetLocalPosition({0.f, 0.f});
    const RectF parent = RectTransform::Of(to).GetCanvasRect();
    const RectF child = moved.GetCanvasRect();
    EXPECT_NEAR(child.Center().x, parent.Center().x, 0.01f);
    EXPECT_NEAR(child.Center().y, parent.Center().y, 0.01f);
    EXPECT_NEAR(moved.localPosition().x, 0.f, 0.01f);
}

}  // namespace
