/*
 * Runs short scripts against a fresh runtime and compares the exact sequence of lifecycle hooks
 * they cause. Each table row pairs a script with the log it must leave; Recorder components write
 * into that log, and some scripts add markers of their own between the hooks. The table's
 * comparison happens while the runtime is still alive, so teardown hooks do not show in its rows.
 * A separate test covers teardown by letting the runtime go out of scope before it looks at the
 * log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"
#include "tests/engine_core/Recorder.h"

namespace {

using engine::GameObject;
using enginetest::Recorder;
using Log = std::vector<std::string>;

struct LifecycleCase {
    const char* name;
    // Objects are made through the static GameObject::Create, so the runtime is passed in only to
    // run frames.
    std::function<void(engine::Runtime&, Log&)> script;
    Log expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) {
    *os << c.name;
}

class LifecycleTest : public testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, HooksComeInEngineOrder) {
    Log log;  // outlives the runtime, whose teardown still records
    engine::Runtime runtime;
    GetParam().script(runtime, log);
    // Length and order must both match, so an extra hook fails a case just as an absent one does,
    // and an empty list means that nothing was logged.
    EXPECT_THAT(log, testing::ElementsAreArray(GetParam().expected));
}

const LifecycleCase kCases[] = {
    {"AddedToActiveObject",
     [](engine::Runtime& rt, Log& log) {
         GameObject::Create("a").AddComponent<Recorder>("a", log);
         // Start and the first Update share a frame: frame 1 gives Start and Update, frame 2 only
         // Update.
         rt.RunFrames(2);
     },
     {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}},
    {"CreatedInactiveThenActivated",
     [](engine::Runtime& rt, Log& log) {
         GameObject& o = GameObject::Create("a");
         // Deactivating comes before AddComponent, which holds back even Awake. The "--" marker
         // pushed after a whole frame shows that nothing was logged until the activation.
         o.SetActive(false);
         o.AddComponent<Recorder>("a", log);
         rt.RunFrames(1);
         log.push_back("--");
         o.SetActive(true);
         rt.RunFrames(1);
     },
     {"--", "a:Awake", "a:OnEnable", "a:Start", "a:Update"}},
    {"DeactivateReactivateStartsOnce",
     [](engine::Runtime& rt, Log& log) {
         GameObject& o = GameObject::Create("a");
         o.AddComponent<Recorder>("a", log);
         rt.RunFrames(1);
         o.SetActive(false);
         rt.RunFrames(1);
         // Enabling again repeats OnEnable but neither Awake nor Start, and the frame spent
         // inactive adds no Update.
         o.SetActive(true);
         rt.RunFrames(1);
     },
     {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:OnDisable", "a:OnEnable", "a:Update"}},
    {"InactiveParentHidesChild",
     [](engine::Runtime& rt, Log& log) {
         GameObject& parent = GameObject::Create("p");
         parent.CreateChild("c").AddComponent<Recorder>("c", log);
         rt.RunFrames(1);
         parent.SetActive(false);
         rt.RunFrames(1);
         // No frame runs after this call, so the last expected OnEnable has to come from SetActive
         // itself.
         parent.SetActive(true);
     },
     {"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:OnDisable", "c:OnEnable"}},
    {"DisabledBeforeStartDelaysStart",
     [](engine::Runtime& rt, Log& log) {
         GameObject& o = GameObject::Create("a");
         Recorder& r = o.AddComponent<Recorder>("a", log);
         // Awake and OnEnable have already run by now, but Start has not. The frame run while
         // disabled leaves Start pending, and it comes in the first frame after enabling.
         r.SetEnabled(false);
         rt.RunFrames(1);
         r.SetEnabled(true);
         rt.RunFrames(1);
     },
     {"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable", "a:Start", "a:Update"}},
    {"DestroyDuringAnotherUpdate",
     [](engine::Runtime& rt, Log& log) {
         GameObject& killer = GameObject::Create("k");
         GameObject& victim = GameObject::Create("v");
         Recorder& k = killer.AddComponent<Recorder>("k", log);
         victim.AddComponent<Recorder>("v", log);
         rt.RunFrames(1);
         // Set after frame 1, so it first acts in frame 2: k updates, v is destroyed and gets no
         // Update of its own in that frame. In frame 3 the action runs again, and the weak
         // reference then yields null, so nothing is destroyed twice.
         k.onUpdate = [victim = engine::WeakRef<GameObject>(victim)] {
             if (GameObject* v = victim.Get()) {
                 engine::Destroy(*v);
             }
         };
         rt.RunFrames(2);
     },
     {"k:Awake", "k:OnEnable", "v:Awake", "v:OnEnable", "k:Start", "v:Start", "k:Update",
      "v:Update", "k:Update", "v:OnDisable", "v:OnDestroy", "k:Update"}},
    {"CreatedDuringFrameStartsNextFrame",
     [](engine::Runtime& rt, Log& log) {
         Recorder& spawner = GameObject::Create("s").AddComponent<Recorder>("s", log);
         // The action holds this local by reference, so frames may run only while the script is
         // still on the stack.
         bool spawned = false;
         spawner.onUpdate = [&log, &spawned] {
             if (!spawned) {
                 spawned = true;
                 // The new component gets Awake and OnEnable at once, inside s's Update, but its
                 // Start waits for the next frame. There n:Start comes before s:Update, because
                 // pending starts run ahead of the frame's updates.
                 GameObject::Create("n").AddComponent<Recorder>("n", log);
             }
         };
         rt.RunFrames(2);
     },
     {"s:Awake", "s:OnEnable", "s:Start", "s:Update", "n:Awake", "n:OnEnable", "n:Start",
      "s:Update", "n:Update"}},
    {"InstantiateWakesAfterBuild",
     [](engine::Runtime& rt, Log& log) {
         // Nothing wakes while the build function runs, so both "built" markers precede every hook
         // even though the components were added earlier. Afterwards root wakes before child.
         engine::ObjectTemplate t{"root", [&log](GameObject& root) {
                                      root.AddComponent<Recorder>("root", log);
                                      log.push_back("built child");
                                      root.CreateChild("child").AddComponent<Recorder>("child",
                                                                                       log);
                                      log.push_back("built");
                                  }};
         engine::Instantiate(t);
         rt.RunFrames(1);
     },
     {"built child", "built", "root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable",
      "root:Start", "child:Start", "root:Update", "child:Update"}},
    {"DestroyedComponentOnly",
     [](engine::Runtime& rt, Log& log) {
         GameObject& o = GameObject::Create("a");
         Recorder& r = o.AddComponent<Recorder>("a", log);
         rt.RunFrames(1);
         // Destroys the component alone. Its object stays alive, which is why o can still be asked
         // for its component count afterwards.
         engine::Destroy(r);
         rt.RunFrames(1);
         log.push_back(o.componentCount() == 0 ? "gone" : "still there");
     },
     {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:OnDisable", "a:OnDestroy", "gone"}},
    {"NeverActiveGetsNoDestroy",
     [](engine::Runtime& rt, Log& log) {
         GameObject& o = GameObject::Create("a");
         o.SetActive(false);
         o.AddComponent<Recorder>("a", log);
         // The component never had its Awake, so it gets no OnDisable or OnDestroy either and the
         // log stays empty.
         engine::Destroy(o);
         rt.RunFrames(1);
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LifecycleTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The log is declared outside the inner block because the hooks under test are written by the
// runtime's destructor at the end of that block.
TEST(RuntimeTeardown, DisablesAndDestroysKeptAndSceneObjects) {
    Log log;
    {
        engine::Runtime runtime;
        GameObject& kept = GameObject::Create("kept");
        kept.AddComponent<Recorder>("kept", log);
        engine::DontDestroyOnLoad(kept);
        GameObject::Create("plain").AddComponent<Recorder>("plain", log);
        // Drops the Awake and OnEnable entries so that only teardown is compared.
        log.clear();
    }
    // The scene's object goes before the kept one, although the kept one was created first.
    EXPECT_THAT(log, testing::ElementsAre("plain:OnDisable", "plain:OnDestroy", "kept:OnDisable",
                                          "kept:OnDestroy"));
}

}  // namespace
