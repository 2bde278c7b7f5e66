/*
 * Plays pointer gestures in canvas coordinates into an InputSystem and checks which control
 * reacts. World bundles a scene, an input system and one button that counts clicks; each table row
 * may change a fresh World, then plays its gesture and compares the count. The later tests look at
 * raw down and up handlers, at the pressed look during a drag, and at controls that appear in the
 * middle of a frame. Those last ones depend on whether a control is activated before or after
 * BeginFrame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine_ui/UiTestScene.h"

namespace {

using engine::GameObject;
using engine::InputSystem;
using engine::PointF;
using enginetest::UiTestScene;

constexpr engine::RectF BUTTON_RECT{400.f, 800.f, 280.f, 120.f};
// Middle of BUTTON_RECT: 400 + 280 / 2 = 540 and 800 + 120 / 2 = 860.
constexpr PointF CENTER{540.f, 860.f};
// Same x, but y 1500 is well below the button's bottom edge at 920.
constexpr PointF ELSEWHERE{540.f, 1500.f};

// The scene must stay declared before the button, whose initializer uses scene.canvas. The click
// listener keeps `this`, so a World has to stay where it was built.
struct World {
    UiTestScene scene;
    InputSystem input;
    GameObject& button = UiTestScene::Panel(scene.canvas, "button", BUTTON_RECT);
    int clicks = 0;

    World() {
        button.AddComponent<engine::Button>().onClick().AddListener([this] { ++clicks; });
        // Runs one scene frame of zero length, so the button is already in place before a gesture
        // starts.
        scene.runtime.Step(0.f);
    }
};

// A null `arrange` leaves the World as built. `act` sees just the input system, so a gesture
// cannot touch the scene directly.
struct RoutingCase {
    const char* name;
    std::function<void(World&)> arrange;
    std::function<void(InputSystem&)> act;
    int expectedClicks;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const RoutingCase& c, std::ostream* os) {
    *os << c.name;
}

// Press and release without a BeginFrame between them, so both belong to the same frame.
void Tap(InputSystem& in) {
    in.PointerDown(CENTER);
    in.PointerUp(CENTER);
}

class PointerRoutingTest : public testing::TestWithParam<RoutingCase> {};

TEST_P(PointerRoutingTest, ClicksReachOnlyTheControlThePlayerCouldPress) {
    World world;
    // Calling an empty std::function would throw std::bad_function_call.
    if (GetParam().arrange) {
        GetParam().arrange(world);
    }
    GetParam().act(world.input);
    EXPECT_EQ(world.clicks, GetParam().expectedClicks);
}

const RoutingCase ROUTING[] = {
    {"TapClicks", nullptr, Tap, 1},
    {"CoveredByAPanel",
     [](World& w) {
         // Covers the whole canvas and is created after the button, so it lies on top and takes
         // the tap.
         UiTestScene::Panel(w.scene.canvas, "panel", {0.f, 0.f, 1080.f, 1920.f});
     },
     Tap, 0},
    {"CoveredByAPanelThatLetsThePointerThrough",
     [](World& w) {
         // The same cover, but its group lets raycasts pass, so the button below still gets its
         // click.
         UiTestScene::Panel(w.scene.canvas, "panel", {0.f, 0.f, 1080.f, 1920.f})
             .AddComponent<engine::CanvasGroup>()
             .SetBlocksRaycasts(false);
     },
     Tap, 1},
    {"NotInteractable",
     [](World& w) { w.button.GetComponent<engine::Button>()->SetInteractable(false); }, Tap, 0},
    {"Hidden", [](World& w) { w.button.SetActive(false); }, Tap, 0},
    {"UnderAGroupThatIsNotInteractable",
     [](World& w) { w.scene.canvas.AddComponent<engine::CanvasGroup>().SetInteractable(false); },
     Tap, 0},
    {"ReleasedElsewhere", nullptr,
     [](InputSystem& in) {
         // A click needs press and release on the same control; here the release lands on nothing.
         in.PointerDown(CENTER);
         in.PointerMove(ELSEWHERE);
         in.PointerUp(ELSEWHERE);
     },
     0},
    {"PressedElsewhereReleasedOnIt", nullptr,
     [](InputSystem& in) {
         // The reverse: the press hit nothing, so the release over the button has no press to
         // complete.
         in.PointerDown(ELSEWHERE);
         in.PointerUp(CENTER);
     },
     0},
    {"MovedAwayAndBackBeforeRelease", nullptr,
     [](InputSystem& in) {
         // Leaving the button does not cancel the press by itself. With no drag handler around to
         // take the pointer, what counts is where it is released.
         in.PointerDown(CENTER);
         in.PointerMove(ELSEWHERE);
         in.PointerMove(CENTER);
         in.PointerUp(CENTER);
     },
     1},
    {"ALabelOnTopPassesTheTapToItsButton",
     [](World& w) {
         // The rectangle is relative to the button, so the label covers it entirely. The tap hits
         // the label first and has to find the Button on its parent.
         UiTestScene::Panel(w.button, "label", {0.f, 0.f, 280.f, 120.f});
     },
     Tap, 1},
    {"DraggingTheScrollViewAroundItIsNoClick",
     [](World& w) {
         // With the button as its content, the scroll view can claim the pointer as a drag.
         auto& scroll = w.scene.canvas.AddComponent<engine::ScrollRect>();
         scroll.SetContent(&engine::RectTransform::Of(w.button));
     },
     [](InputSystem& in) {
         in.PointerDown(CENTER);
         // Moving 60 units is enough to start the drag, which takes the press away from the
         // button.
         in.PointerMove({CENTER.x, CENTER.y - 60.f});
         in.PointerUp({CENTER.x, CENTER.y - 60.f});
     },
     0},
};

// The case name becomes the test's suffix, so names must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Routing, PointerRoutingTest, testing::ValuesIn(ROUTING),
                         [](const auto& info) { return std::string(info.param.name); });

// A self-made button that acts on the raw pointer down and up, wherever the release is.
class RawButton : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
public:
    explicit RawButton(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(const engine::PointerEventData&) override { log_.push_back("down"); }
    void OnPointerUp(const engine::PointerEventData& e) override {
        // "up?" would show that the event names another object as pressed, so a plain "up" in the
        // log proves the pressed object too.
        log_.push_back(e.pressed == &gameObject() ? "up" : "up?");
    }

private:
    std::vector<std::string>& log_;
};

// Unlike a click, the up event goes to the object that got the down, not to what lies under the
// pointer at release.
TEST(RawPointerTest, ARawButtonGetsItsUpWhereverThePointerIsReleased) {
    UiTestScene scene;
    InputSystem input;
    std::vector<std::string> log;
    UiTestScene::Panel(scene.canvas, "raw", BUTTON_RECT).AddComponent<RawButton>(log);
    input.PointerDown(CENTER);
    input.PointerMove(ELSEWHERE);
    input.PointerUp(ELSEWHERE);
    EXPECT_THAT(log, testing::ElementsAre("down", "up"));
}

TEST(RawPointerTest, ARawButtonUnderALockedGroupGetsNothing) {
    UiTestScene scene;
    InputSystem input;
    std::vector<std::string> log;
    GameObject& raw = UiTestScene::Panel(scene.canvas, "raw", BUTTON_RECT);
    raw.AddComponent<RawButton>(log);
    // The group sits on the button's own object, so a lock applies there as well as from a parent.
    raw.AddComponent<engine::CanvasGroup>().SetInteractable(false);
    input.PointerDown(CENTER);
    input.PointerUp(CENTER);
    EXPECT_TRUE(log.empty());
}

TEST(RawPointerTest, ThePressedLookEndsWhenADragTakesThePointer) {
    World world;
    auto& scroll = world.scene.canvas.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&engine::RectTransform::Of(world.button));
    auto* button = world.button.GetComponent<engine::Button>();
    world.input.PointerDown(CENTER);
    EXPECT_TRUE(button->isPressed());
    // 100 units start a drag of the scroll view, and the pressed look must end at that moment, not
    // at the release.
    world.input.PointerMove({CENTER.x, CENTER.y + 100.f});
    EXPECT_FALSE(button->isPressed());
    world.input.PointerUp({CENTER.x, CENTER.y + 100.f});
}

// A dialog's OK that closes it over a board button in the same place: a quick double tap
// whose four events arrive in one frame must not press the board button the player never saw.
TEST(ShownThisFrameTest, AControlShownByAClickIgnoresTheRestOfThatFramesPresses) {
    World world;  // "button" is the board's button, under the dialog
    GameObject& dialog = UiTestScene::Panel(world.scene.canvas, "dialog", BUTTON_RECT);
    world.button.SetActive(false);
    world.scene.runtime.Step(0.f);
    // Runs during the first tap's release, so the board button becomes active under the pointer
    // while two events of the frame are still to come.
    dialog.AddComponent<engine::Button>().onClick().AddListener([&] {
        dialog.SetActive(false);
        world.button.SetActive(true);
    });

    world.input.BeginFrame();
    Tap(world.input);  // OK
    Tap(world.input);  // the second tap of the double tap
    // The closed dialog proves that the first tap landed, so the zero clicks below come from the
    // second tap being ignored.
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_EQ(world.clicks, 0);
    EXPECT_FALSE(world.button.GetComponent<engine::Button>()->isPressed());

    world.scene.runtime.Step(1.f / 60.f);
    world.input.BeginFrame();  // the button has been drawn: a new press is the player's
    Tap(world.input);
    EXPECT_EQ(world.clicks, 1);
}

// Shown before the frame's events began (by the frame before), a control takes the press.
TEST(ShownThisFrameTest, AControlShownBeforeTheFrameTakesItsPress) {
    World world;
    world.button.SetActive(false);
    world.input.BeginFrame();
    world.scene.runtime.Step(1.f / 60.f);
    world.button.SetActive(true);  // during that frame's update, say
    // The button became active before this call, so it counts as already shown. In the test above
    // it became active after BeginFrame, and the rest of that frame's presses were ignored.
    world.input.BeginFrame();
    Tap(world.input);
    EXPECT_EQ(world.clicks, 1);
}

}  // namespace
