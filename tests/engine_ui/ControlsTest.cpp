/*
 * Checks buttons, toggles with their group, and the event type that carries their notifications.
 * Pointer handlers are called directly with an empty event, so no raycast or input device takes
 * part. Listeners write to a counter or a list, and the tests compare that record with the state
 * of the controls. For toggles the order of the entries matters as well as their number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine_ui/UiTestScene.h"

namespace {

using engine::Button;
using engine::Toggle;
using engine::ToggleGroup;
using testing::ElementsAre;

const engine::PointerEventData TAP{};

class ButtonTest : public testing::Test {
protected:
    enginetest::UiTestScene scene;
    engine::GameObject& object =
        enginetest::UiTestScene::Panel(scene.canvas, "button", {0.f, 0.f, 200.f, 100.f});
    Button& button = object.AddComponent<Button>();
    int clicks = 0;
};

TEST_F(ButtonTest, ClickRunsEveryListenerUntilTheyAreRemoved) {
    button.onClick().AddListener([this] { ++clicks; });
    // The two listeners add different amounts, so a total of 11 shows that each ran exactly once.
    button.onClick().AddListener([this] { clicks += 10; });
    button.OnPointerClick(TAP);
    EXPECT_EQ(clicks, 11);
    button.onClick().RemoveAllListeners();
    // Invoked directly, so an unchanged count is due to the missing listeners and not to a refused
    // click.
    button.onClick().Invoke();
    EXPECT_EQ(clicks, 11);
}

TEST_F(ButtonTest, ClicksAreIgnoredWhileNotInteractable) {
    button.onClick().AddListener([this] { ++clicks; });
    button.SetInteractable(false);
    button.OnPointerClick(TAP);
    button.SetInteractable(true);
    // The group sits on the canvas, the button's parent: the button's own flag is on again, yet
    // the group above it still blocks the click.
    auto& group = scene.canvas.AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    button.OnPointerClick(TAP);
    EXPECT_EQ(clicks, 0);
    group.SetInteractable(true);
    button.OnPointerClick(TAP);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedAndDisabledLooksTintTheTargetGraphic) {
    auto* image = object.GetComponent<engine::Image>();
    button.OnPointerDown(TAP);
    EXPECT_EQ(image->tint(), button.colors().pressed);
    button.OnPointerUp(TAP);
    EXPECT_EQ(image->tint(), button.colors().normal);
    button.SetInteractable(false);
    EXPECT_EQ(image->tint(), button.colors().disabled);
}

class ToggleGroupTest : public testing::Test {
protected:
    // The body runs after the members below are built, so group, toggles and changes can be used
    // here. Each listener captures the name pointer by value; it points to a string literal, which
    // outlives the loop.
    ToggleGroupTest() {
        for (const char* name : {"a", "b", "c"}) {
            Toggle& t = scene.canvas.CreateChild(name).AddComponent<Toggle>();
            t.SetGroup(&group);
            t.onValueChanged().AddListener(
                [this, name](bool on) { changes.push_back(std::string(name) + (on ? "+" : "-")); });
            toggles.push_back(&t);
        }
    }

    enginetest::UiTestScene scene;
    ToggleGroup& group = scene.canvas.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleGroupTest, SwitchingOneOnSwitchesTheOtherOffFirst) {
    toggles[0]->SetIsOn(true);
    toggles[1]->OnPointerClick(TAP);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(group.GetFirstActiveToggle(), toggles[1]);
    EXPECT_THAT(changes, ElementsAre("a+", "a-", "b+"));
}

TEST_F(ToggleGroupTest, TheLastOneOnStaysOnUnlessTheGroupAllowsAllOff) {
    toggles[0]->SetIsOn(true);
    // A click would switch off the only toggle that is on. The group refuses and no change is
    // reported, which is why the list at the end holds a single "a-".
    toggles[0]->OnPointerClick(TAP);
    EXPECT_TRUE(toggles[0]->isOn());
    group.SetAllowSwitchOff(true);
    toggles[0]->OnPointerClick(TAP);
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_THAT(changes, ElementsAre("a+", "a-"));
}

TEST_F(ToggleGroupTest, AllOffNotifiesOnlyTheToggleThatWasOn) {
    toggles[2]->SetIsOn(true);
    changes.clear();
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_THAT(changes, ElementsAre("c-"));
    toggles[1]->SetIsOn(true);
    changes.clear();
    // Passing false switches the toggle off without calling its listeners.
    group.SetAllTogglesOff(false);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleGroupTest, ADestroyedToggleLeavesItsGroup) {
    engine::Destroy(toggles[1]->gameObject());
    // The count is read after a whole step, so the test does not depend on the moment within the
    // frame when the toggle leaves.
    scene.runtime.Step(0.f);
    EXPECT_EQ(group.toggles().size(), 2u);
}

TEST_F(ToggleGroupTest, TheCheckMarkShowsOnlyWhileOn) {
    auto& mark = toggles[0]->gameObject().CreateChild("mark").AddComponent<engine::Image>();
    // The toggle is off when it gets the graphic, so the mark is expected to be hidden at once,
    // without a change of value.
    toggles[0]->SetGraphic(&mark);
    EXPECT_FALSE(mark.enabled());
    toggles[0]->SetIsOn(true);
    EXPECT_TRUE(mark.enabled());
}

TEST(UiEventTest, AListenerRemovedDuringInvokeStillRunsThisTime) {
    engine::UiEvent<int> event;
    std::vector<int> seen;
    // Declared ahead of the first listener, which captures it by reference, because the id is
    // known only once the second listener has been added.
    engine::UiEvent<int>::ListenerId second = 0;
    event.AddListener([&](int v) {
        seen.push_back(v);
        event.RemoveListener(second);
    });
    second = event.AddListener([&](int v) { seen.push_back(v * 10); });
    // The first call logs 1, removes the second listener, and still gets 10 from it. The second
    // call logs only 2, and removing the same id again does no harm.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_THAT(seen, ElementsAre(1, 10, 2));
}

}  // namespace
