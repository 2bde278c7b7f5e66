/*
 * Checks that a scroll view keeps its content offset, normalized position and scrollbar in step,
 * whichever of them is moved. The fixture builds a viewport, its content and a bar on a test
 * canvas, wires them together and runs one zero-length step; each test then feeds in wheel, drag
 * or position input and reads the content's top edge back in canvas pixels. That edge starts at
 * 100 and may fall to -500, since 1000 px of content in a 400 px viewport leave 600 px to scroll.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiRaycaster.h"
#include "tests/engine_ui/UiTestScene.h"

namespace {

using engine::PointerEventData;
using engine::RectTransform;

// A 400 px high viewport over 1000 px of content made of ten 100 px rows.
class ScrollRectTest : public testing::Test {
protected:
    ScrollRectTest() {
        contentRect.Place({0.f, 0.f}, {400.f, 1000.f});
        for (int i = 0; i < 10; ++i) {
            enginetest::UiTestScene::Panel(content, "row" + std::to_string(i),
                                           {0.f, 100.f * static_cast<float>(i), 400.f, 100.f});
        }
        scroll.SetViewport(&RectTransform::Of(view));
        scroll.SetContent(&contentRect);
        scrollbar.SetHandleRect(&RectTransform::Of(bar.CreateChild("handle")));
        scroll.SetVerticalScrollbar(&scrollbar);
        scene.runtime.Step(0.f);
    }

    float ContentTop() const { return contentRect.GetCanvasRect().y; }
    void Wheel(float notches) {
        PointerEventData event;
        event.scrollDeltaY = notches;
        scroll.OnScroll(event);
    }

    // Declaration order matters: view is built from scene.canvas, content from view and
    // contentRect from content, and members are initialised in this order.
    enginetest::UiTestScene scene;
    engine::GameObject& view =
        enginetest::UiTestScene::Panel(scene.canvas, "view", {0.f, 100.f, 400.f, 400.f});
    engine::GameObject& content = view.CreateChild("content");
    RectTransform& contentRect = RectTransform::Of(content);
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    engine::GameObject& bar =
        enginetest::UiTestScene::Box(scene.canvas, "bar", {500.f, 100.f, 10.f, 400.f});
    engine::Scrollbar& scrollbar = bar.AddComponent<engine::Scrollbar>();
};

TEST_F(ScrollRectTest, TheWheelMovesTheContentWithinItsRange) {
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.f);
    Wheel(-1.f);
    EXPECT_FLOAT_EQ(ContentTop(), 100.f - scroll.scrollSensitivity());
    Wheel(-100.f);
    EXPECT_FLOAT_EQ(ContentTop(), 100.f - 600.f);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.f);
    Wheel(100.f);
    EXPECT_FLOAT_EQ(ContentTop(), 100.f);
}

TEST_F(ScrollRectTest, ADragMovesTheContentAndAFlickGlidesOn) {
    PointerEventData event;
    scroll.OnBeginDrag(event);
    // Five moves of -30 px add up to -150. The step before each OnDrag lets time pass between the
    // moves, so that the release has a speed to glide on with.
    event.delta = {0.f, -30.f};
    for (int i = 0; i < 5; ++i) {
        scene.runtime.Step(1.f / 60.f);
        scroll.OnDrag(event);
    }
    EXPECT_FLOAT_EQ(ContentTop(), 100.f - 150.f);
    scroll.OnEndDrag(event);
    scene.runtime.Step(1.f / 60.f);
    EXPECT_LT(ContentTop(), 100.f - 150.f);
    scene.runtime.RunFor(5.0);
    EXPECT_GE(ContentTop(), 100.f - 600.f);
}

TEST_F(ScrollRectTest, TheNormalizedPositionAndTheScrollbarAgree) {
    scroll.SetVerticalNormalizedPosition(0.25f);
    // The position runs from 1 at the top to 0 at the bottom, so 0.25 means 0.75 * 600 = 450 px
    // scrolled.
    EXPECT_FLOAT_EQ(ContentTop(), 100.f - 450.f);
    scene.runtime.Step(0.f);
    // The handle's size is the visible share of the content, 400 / 1000.
    EXPECT_FLOAT_EQ(scrollbar.size(), 0.4f);
    EXPECT_FLOAT_EQ(scrollbar.value(), 0.25f);
    scrollbar.SetValue(1.f);
    EXPECT_FLOAT_EQ(ContentTop(), 100.f);
}

TEST_F(ScrollRectTest, RowsScrolledOutOfTheViewportCannotBeHit) {
    const engine::PointF belowView{200.f, 550.f};  // row 4 before scrolling, outside the view
    EXPECT_EQ(engine::UiRaycaster::Raycast(belowView), nullptr);
    Wheel(-2.5f);  // 200 px: row 4 is now at 300..400 on the canvas, row 6 at 500..600
    // After the scroll y 450 falls in row 5, which now spans 400..500.
    const engine::GameObject* hit = engine::UiRaycaster::Raycast({200.f, 450.f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "row5");
}

}  // namespace
