// The keyboard focus on a plain UI: which controls take it, the order Tab and the arrows move
// it in, what Enter, Space and shortcut keys press, scroll views and the ring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyShortcut.h"
#include "engine/input/KeyboardNavigation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine_ui/PixelProbe.h"
#include "tests/engine_ui/UiTestScene.h"

namespace {

using engine::FocusRing;
using engine::KeyCode;
using enginetest::UiTestScene;

// Four buttons in a 2 x 2 grid, built out of tree order (bottom row first) so that reading
// order is not simply the order they were made in.
class FocusNavigationTest : public testing::Test {
protected:
    // The rows start at y 100 (A, B) and y 400 (C, D), the columns at x 100 and x 600. The
    // zero-length step lets the new controls go through their first frame without game time
    // passing.
    FocusNavigationTest() {
        c = &AddButton("C", {100.f, 400.f, 300.f, 120.f});
        d = &AddButton("D", {600.f, 400.f, 300.f, 120.f});
        b = &AddButton("B", {600.f, 100.f, 300.f, 120.f});
        a = &AddButton("A", {100.f, 100.f, 300.f, 120.f});
        scene.runtime.Step(0.f);
    }
    // The ring's state is static and shared by all tests. This body runs before the members are
    // destroyed, so the ring lets go of its control while the scene still exists.
    ~FocusNavigationTest() override {
        FocusRing::SetFocused(nullptr);
        FocusRing::SetShown(false);
    }

    // Without a parent the button goes straight onto the canvas; with one, the rectangle is
    // relative to that parent. The listener copies the name, because the reference may be to a
    // temporary that is gone by the time of the click.
    engine::Button& AddButton(const std::string& name, const engine::RectF& rect,
                              engine::GameObject* parent = nullptr) {
        auto& button = UiTestScene::Panel(parent != nullptr ? *parent : scene.canvas, name, rect)
                           .AddComponent<engine::Button>();
        button.onClick().AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // One frame with the keys down, as the host runs it, and their release in the next.
    void Press(std::vector<KeyCode> keys) {
        input.BeginFrame();
        for (const KeyCode key : keys) {
            input.KeyDown(key);
        }
        // Routed only after all keys are down, so Shift and Tab arrive as one chord whatever their
        // order in the list.
        input.RouteKeys();
        scene.runtime.Step(0.f);
        // The release gets a frame of its own, so pressing the same key again counts as a new
        // press.
        input.BeginFrame();
        for (const KeyCode key : keys) {
            input.KeyUp(key);
        }
        input.RouteKeys();
        scene.runtime.Step(0.f);
    }
    void Press(KeyCode key) { Press(std::vector<KeyCode>{key}); }

    static std::string Focused() {
        const engine::Selectable* control = FocusRing::focused();
        return control != nullptr ? control->gameObject().name() : "none";
    }
    static std::vector<std::string> FocusableNames() {
        std::vector<std::string> names;
        // Keeps the order in which the navigation lists the controls, so the tests compare reading
        // order as well as membership.
        for (const engine::Selectable* control : engine::KeyboardNavigation::FocusableControls()) {
            names.push_back(control->gameObject().name());
        }
        return names;
    }

    UiTestScene scene;
    engine::InputSystem input;
    engine::Button* a = nullptr;
    engine::Button* b = nullptr;
    engine::Button* c = nullptr;
    engine::Button* d = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(FocusNavigationTest, TabStepsInReadingOrderAndWrapsBothWays) {
    EXPECT_EQ(Focused(), "none");
    Press(KeyCode::Tab);  // the first key shows the ring on the first control
    EXPECT_TRUE(FocusRing::isShown());
    std::vector<std::string> seen{Focused()};
    // The first Tab only showed the ring on A. Three more reach D and the fourth wraps to A.
    // Shift+Tab then wraps the other way, from A to D, and the right Shift key steps on to C.
    for (int i = 0; i < 4; ++i) {
        Press(KeyCode::Tab);
        seen.push_back(Focused());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "D", "A"}));
    Press({KeyCode::LeftShift, KeyCode::Tab});
    EXPECT_EQ(Focused(), "D");
    Press({KeyCode::RightShift, KeyCode::Tab});
    EXPECT_EQ(Focused(), "C");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusNavigationTest, ArrowsMoveToTheNearestControlThatWayAndStopAtTheEdge) {
    struct Step {
        KeyCode key;
        const char* expected;
    };
    // Walks the grid once round: down from A to C, right to D, up to B, left to A. Nothing lies
    // above or left of A, so the last two keys leave the focus there instead of wrapping as Tab
    // does.
    const Step steps[] = {
        {KeyCode::DownArrow, "A"},  // shows the ring first
        {KeyCode::DownArrow, "C"}, {KeyCode::RightArrow, "D"}, {KeyCode::UpArrow, "B"},
        {KeyCode::LeftArrow, "A"}, {KeyCode::UpArrow, "A"},    {KeyCode::LeftArrow, "A"},
    };
    for (const Step& step : steps) {
        Press(step.key);
        EXPECT_EQ(Focused(), step.expected) << engine::ToString(step.key);
    }
}

TEST_F(FocusNavigationTest, OnlyControlsATapCouldReachTakeTheFocus) {
    // Each control added here fails for one reason of its own: not interactable, inactive, inside
    // a fully transparent group, inside a locked group, or off the canvas.
    AddButton("Disabled", {100.f, 700.f, 300.f, 120.f}).SetInteractable(false);
    AddButton("Inactive", {600.f, 700.f, 300.f, 120.f}).gameObject().SetActive(false);
    engine::GameObject& faded = UiTestScene::Box(scene.canvas, "Faded", {0, 1000, 1080, 200});
    faded.AddComponent<engine::CanvasGroup>().SetAlpha(0.f);
    AddButton("InFaded", {100.f, 0.f, 300.f, 120.f}, &faded);
    engine::GameObject& locked = UiTestScene::Box(scene.canvas, "Locked", {0, 1300, 1080, 200});
    locked.AddComponent<engine::CanvasGroup>().SetInteractable(false);
    AddButton("InLocked", {100.f, 0.f, 300.f, 120.f}, &locked);
    // The canvas is 1920 high, so a button starting at y 2000 lies wholly below it.
    AddButton("OffCanvas", {100.f, 2000.f, 300.f, 120.f});
    scene.runtime.Step(0.f);
    EXPECT_EQ(FocusableNames(), (std::vector<std::string>{"A", "B", "C", "D"}));

    // A dialog over the screen leaves only its own buttons; the focus goes there.
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "A");
    // Covers the whole canvas and comes after the grid in the tree, so it lies above A to D and a
    // tap could no longer reach them.
    engine::GameObject& dialog = UiTestScene::Panel(scene.canvas, "Dialog", {0, 0, 1080, 1920});
    AddButton("Ok", {400.f, 900.f, 280.f, 120.f}, &dialog);
    scene.runtime.Step(0.f);
    EXPECT_EQ(FocusableNames(), std::vector<std::string>{"Ok"});
    Press(KeyCode::Return);  // the old focus is covered: Enter only shows the ring on Ok
    EXPECT_EQ(Focused(), "Ok");
    EXPECT_TRUE(clicks.empty());
    Press(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});
}

TEST_F(FocusNavigationTest, AnOpenScopeTakesTheFocusOnItsMainControlKeepsItAndGivesItBack) {
    engine::GameObject& dialog = UiTestScene::Panel(scene.canvas, "Dialog", {0, 0, 1080, 1920});
    AddButton("Info", {100.f, 900.f, 280.f, 120.f}, &dialog);
    engine::Button& ok = AddButton("Ok", {600.f, 900.f, 280.f, 120.f}, &dialog);
    dialog.AddComponent<engine::FocusScope>().SetMainControls({&ok});
    // Closed again before a frame runs, so the two Tabs below work on the grid: the first shows
    // the ring on A, the second moves it to B.
    dialog.SetActive(false);
    scene.runtime.Step(0.f);
    Press(KeyCode::Tab);
    Press(KeyCode::Tab);
    ASSERT_EQ(Focused(), "B");

    dialog.SetActive(true);
    // Opening moves the focus to Ok, although Info is further left and would come first in reading
    // order.
    scene.runtime.Step(0.f);
    Press(KeyCode::Return);  // on Ok at once: the dialog took the focus when it opened
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});
    // Three presses go round the two controls of the dialog more than once, so a focus that could
    // leave the scope would show up.
    for (int press = 0; press < 3; ++press) {
        Press(KeyCode::Tab);
        EXPECT_TRUE(Focused() == "Info" || Focused() == "Ok") << Focused();
    }
    // No frame runs before the check, so the focus has to return while the dialog is being
    // deactivated.
    dialog.SetActive(false);
    EXPECT_EQ(Focused(), "B");  // back where it was
    EXPECT_TRUE(FocusRing::isShown());

    // With the control it came from gone, the ring waits for the next key.
    dialog.SetActive(true);
    scene.runtime.Step(0.f);
    Press(KeyCode::Tab);
    // Hidden while the dialog is still open, so the scope finds its remembered control unusable
    // when it closes.
    b->gameObject().SetActive(false);
    dialog.SetActive(false);
    EXPECT_EQ(Focused(), "none");
    EXPECT_FALSE(FocusRing::isShown());
    clicks.clear();
    // With no ring shown, Enter presses nothing. It only brings the ring up on the first control,
    // A.
    Press(KeyCode::Return);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Focused(), "A");
}

TEST_F(FocusNavigationTest, EnterAndSpacePressTheFocusedControl) {
    // Placed below both rows, which makes it last in reading order, so Shift+Tab from A wraps to
    // it.
    auto& toggle = UiTestScene::Panel(scene.canvas, "Toggle", {100.f, 700.f, 300.f, 120.f})
                       .AddComponent<engine::Toggle>();
    scene.runtime.Step(0.f);
    Press(KeyCode::Tab);
    Press(KeyCode::Return);
    Press(KeyCode::Space);
    // Enter and Space each pressed A once, and the focus stayed on it.
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "A"}));
    Press({KeyCode::LeftShift, KeyCode::Tab});
    EXPECT_EQ(Focused(), "Toggle");
    Press(KeyCode::Space);
    EXPECT_TRUE(toggle.isOn());
    Press(KeyCode::Return);
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(FocusNavigationTest, AShortcutPressesItsControlAndHandsTheFocusOn) {
    auto& toggle = UiTestScene::Panel(scene.canvas, "Answer2", {100.f, 700.f, 300.f, 120.f})
                       .AddComponent<engine::Toggle>();
    // The second argument is the control that gets the focus once the key has pressed this one.
    toggle.gameObject().AddComponent<engine::KeyShortcut>().Set(KeyCode::Alpha2, d);
    auto& hidden = UiTestScene::Panel(scene.canvas, "Answer3", {600.f, 700.f, 300.f, 120.f})
                       .AddComponent<engine::Toggle>();
    hidden.gameObject().AddComponent<engine::KeyShortcut>().Set(KeyCode::Alpha3);
    hidden.gameObject().SetActive(false);
    scene.runtime.Step(0.f);

    // The shortcut of an inactive control does nothing: it neither switches the toggle nor brings
    // up the ring.
    Press(KeyCode::Alpha3);
    EXPECT_FALSE(hidden.isOn());
    EXPECT_EQ(Focused(), "none");
    // Works although nothing is focused yet. The ring is shown on D straight away, so the
    // following Enter already presses it.
    Press(KeyCode::Alpha2);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(Focused(), "D");
    EXPECT_TRUE(FocusRing::isShown());
    Press(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"D"});

    // Without a control to hand on to, the focus stays on the pressed one.
    toggle.gameObject().GetComponent<engine::KeyShortcut>()->Set(KeyCode::Alpha2);
    Press(KeyCode::Alpha2);
    EXPECT_EQ(Focused(), "Answer2");
}

TEST_F(FocusNavigationTest, AControlScrolledOutOfSightIsReachedAndScrolledIntoView) {
    engine::GameObject& view = UiTestScene::Panel(scene.canvas, "View", {0, 800, 1080, 400});
    engine::GameObject& content = view.CreateChild("Content");
    auto& contentRect = engine::RectTransform::Of(content);
    contentRect.Place({0.f, 0.f}, {1080.f, 1000.f});
    // The view shows 400 of the content's 1000 units. Rows start every 200 units, so Row2 to Row4
    // begin at 400 or later and are out of sight at first.
    for (int i = 0; i < 5; ++i) {
        AddButton("Row" + std::to_string(i), {100.f, 200.f * static_cast<float>(i), 880.f, 160.f},
                  &content);
    }
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&contentRect);
    scene.runtime.Step(0.f);

    // Rows outside the view are listed all the same, unlike a control off the canvas, because
    // scrolling can bring them in.
    EXPECT_EQ(FocusableNames(), (std::vector<std::string>{"A", "B", "C", "D", "Row0", "Row1",
                                                          "Row2", "Row3", "Row4"}));
    // Nothing is focused yet, and going backwards then starts at the last control.
    Press({KeyCode::LeftShift, KeyCode::Tab});
    EXPECT_EQ(Focused(), "Row4");
    const engine::RectF row =
        engine::RectTransform::Of(FocusRing::focused()->gameObject()).GetCanvasRect();
    // Unscrolled, Row4 would span 1600 to 1760 on the canvas. It has to move up by at least 560
    // for its bottom edge to come inside the view, which spans 800 to 1200.
    EXPECT_GE(row.y, 800.f);
    EXPECT_LE(row.Bottom(), 1200.f);
    Press(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"Row4"});
    Press(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "Row3");
}

TEST_F(FocusNavigationTest, ThePointerHidesTheRingAndTheNextKeyShowsItWhereItWas) {
    Press(KeyCode::Tab);
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "B");
    input.BeginFrame();
    // The middle of C: 100 + 300 / 2 and 400 + 120 / 2. The click presses C but does not take the
    // focus from B, so the next Tab shows the ring on B again without stepping on.
    input.PointerDown({250.f, 460.f});
    input.PointerUp({250.f, 460.f});
    EXPECT_EQ(clicks, std::vector<std::string>{"C"});
    EXPECT_FALSE(FocusRing::isShown());
    Press(KeyCode::Tab);
    EXPECT_TRUE(FocusRing::isShown());
    EXPECT_EQ(Focused(), "B");
}

TEST_F(FocusNavigationTest, TheRingIsDrawnInItsColourAroundTheFocusedControlOnly) {
    engine::RendererSettings settings;
    settings.headless = true;
    // The same size as the canvas, so the canvas positions below can be used as pixel positions.
    settings.width = 1080;
    settings.height = 1920;
    auto renderer = engine::Renderer::Create(settings);
    ASSERT_NE(renderer, nullptr);
    engine::UiRenderer ui(*renderer);
    FocusRing::Style style;
    style.color = engine::Color::FromHex(0x00FF00);
    FocusRing::SetStyle(style);
    // Just outside A's left edge, in the middle of the ring's line.
    const int x = static_cast<int>(100.f - style.gapPx - style.thicknessPx / 2.f);
    // Half way down A, which spans 100 to 220, so the probe keeps clear of the ring's corners.
    const int y = 160;

    // A frame without the ring first, to prove that the green found later does not come from the
    // background.
    ui.DrawFrame();
    EXPECT_NE(enginetest::PixelAt(*renderer, x, y).g, 255);
    Press(KeyCode::Tab);
    ui.DrawFrame();
    const SDL_Color ring = enginetest::PixelAt(*renderer, x, y);
    EXPECT_EQ(ring.r, 0);
    EXPECT_EQ(ring.g, 255);
    FocusRing::SetShown(false);
    ui.DrawFrame();
    EXPECT_NE(enginetest::PixelAt(*renderer, x, y).g, 255);
    // The style is static too, and the fixture's destructor resets only the focus and the
    // visibility.
    FocusRing::SetStyle({});
}

}  // namespace
