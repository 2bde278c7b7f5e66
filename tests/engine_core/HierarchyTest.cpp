/*
 * Checks how game objects are ordered, reparented, found and destroyed. Recorder components write
 * their lifecycle calls into a shared log, which shows which callbacks a change of parent causes.
 * The lookups run while objects are active, hidden and marked for destruction, and a weak
 * reference shows when a destroyed object really goes away.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"
#include "tests/engine_core/Recorder.h"

namespace {

using engine::GameObject;

// Returns the names in sibling order, so a whole arrangement can be compared in one expectation.
std::vector<std::string> ChildNames(const GameObject& o) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        names.push_back(o.GetChild(i).name());
    }
    return names;
}

class HierarchyTest : public testing::Test {
protected:
    std::vector<std::string> log;  // outlives the runtime, whose teardown still records
    engine::Runtime runtime;
};

TEST_F(HierarchyTest, SiblingMovesKeepOrder) {
    GameObject& root = GameObject::Create("root");
    GameObject& a = root.CreateChild("a");
    root.CreateChild("b");
    GameObject& c = root.CreateChild("c");
    c.SetAsFirstSibling();
    EXPECT_THAT(ChildNames(root), testing::ElementsAre("c", "a", "b"));
    a.SetAsLastSibling();
    EXPECT_THAT(ChildNames(root), testing::ElementsAre("c", "b", "a"));
    EXPECT_EQ(a.GetSiblingIndex(), 2);
    // The index is the position after the move: from c, b, a, placing a at 1 pushes b to the end
    // and gives c, a, b.
    a.SetSiblingIndex(1);
    EXPECT_THAT(ChildNames(root), testing::ElementsAre("c", "a", "b"));
}

TEST_F(HierarchyTest, ReparentingFollowsActivityAndRefusesCycles) {
    GameObject& shown = GameObject::Create("shown");
    GameObject& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    GameObject& item = shown.CreateChild("item");
    item.AddComponent<enginetest::Recorder>("item", log);
    item.SetParent(&hidden);
    EXPECT_FALSE(item.activeInHierarchy());
    // The object's own flag is untouched by the move; it is inactive only because its new parent
    // is.
    EXPECT_TRUE(item.activeSelf());
    EXPECT_EQ(item.GetPath(), "hidden/item");
    hidden.SetParent(&item);  // item is hidden's child: refused
    EXPECT_EQ(hidden.parent(), nullptr);
    // A null parent makes the item a root again. It is active there because its own flag stayed
    // set.
    item.SetParent(nullptr);
    EXPECT_TRUE(item.activeInHierarchy());
    // Awake appears once, while each change of effective activity adds one OnEnable or OnDisable.
    // The refused move adds nothing.
    EXPECT_THAT(log, testing::ElementsAre("item:Awake", "item:OnEnable", "item:OnDisable",
                                          "item:OnEnable"));
}

TEST_F(HierarchyTest, FindSeesOnlyActiveLivingObjects) {
    GameObject& panel = GameObject::Create("Panel");
    GameObject& button = panel.CreateChild("Button");
    button.SetTag("Answer");
    button.AddComponent<enginetest::Recorder>("b", log);
    EXPECT_EQ(engine::FindObjectByName("Button"), &button);
    EXPECT_EQ(engine::FindObjectByName("Panel/Button"), &button);
    EXPECT_EQ(engine::FindWithTag("Answer"), &button);
    EXPECT_NE(engine::FindObjectOfType<enginetest::Recorder>(), nullptr);
    EXPECT_EQ(panel.FindChild("Button"), &button);

    panel.SetActive(false);
    // Hiding the panel is enough to hide the button from global lookups, though the button's own
    // flag is still set.
    EXPECT_EQ(engine::FindObjectByName("Button"), nullptr);
    EXPECT_EQ(engine::FindObjectByName("Panel/Button"), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<enginetest::Recorder>(), nullptr);
    EXPECT_EQ(panel.FindChild("Button"), &button);  // a path lookup sees inactive children

    // Shown again first, so that the failed lookup below is due to the destruction and not to the
    // hidden state.
    panel.SetActive(true);
    engine::Destroy(panel);
    // No frame has run since Destroy, so lookups skip a marked object at once, while a weak
    // reference still returns it until the frame ends.
    EXPECT_EQ(engine::FindObjectByName("Button"), nullptr);
}

TEST_F(HierarchyTest, WeakRefClearsWhenTargetGoes) {
    GameObject& o = GameObject::Create("o");
    engine::WeakRef<GameObject> ref(o);
    EXPECT_EQ(ref.Get(), &o);
    engine::Destroy(o);
    EXPECT_EQ(ref.Get(), &o);  // still there until the end of the frame
    runtime.Step(0.016f);
    EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
