// Loads that wait for preload work: the scene is built first, stays out of sight with its
// components asleep while the work runs, and wakes once it is done.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/ScopedLogCapture.h"
#include "tests/engine_core/Recorder.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using enginetest::Recorder;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr float kStep = 0.016f;

// Stands in for a component that exists once. Tests read its flag to learn whether Awake has
// already run at a given moment.
class Service : public engine::Component, public engine::SingleInstance<Service> {
public:
    bool awake = false;

protected:
    void Awake() override {
        // An instance that fails to get the claim keeps awake at false.
        if (ClaimSingleInstance(*this)) {
            awake = true;
        }
    }
    void OnDestroy() override { ReleaseSingleInstance(*this); }
};

// "Menu" and "Game" each build a root with a recorder and a child with another. One load step
// holds the scene named `heldScene` until `work` reaches 1.
class SceneLoadTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Menu", "Game"}) {
            // The builders run later, during frames, so the name is captured by value; it points
            // at a string literal and stays valid after the loop.
            SceneManager::RegisterScene(name, [this, name](engine::Scene& scene) {
                // Overwritten by each of these builders, so with two loads it points at the scene
                // built last.
                building = &scene;
                GameObject& root = scene.CreateRoot(std::string(name) + "Root");
                GameObject& child = root.CreateChild("child");
                // The child's recorder is added before the root's, which lets the tests tell
                // creation order (child first) from tree order (root first).
                child.AddComponent<Recorder>(std::string(name) + ".child", log);
                root.AddComponent<Recorder>(name, log);
                log.push_back(std::string(name) + ":built");
            });
        }
        // A step is called with the scene being loaded and returns a poll that reports progress
        // from 0 to 1.
        SceneManager::AddLoadStep([this](engine::Scene& scene) -> engine::LoadPoll {
            stepScenes.push_back(scene.name());
            if (scene.name() != heldScene) {
                // An empty poll means that this scene has nothing to wait for.
                return {};
            }
            // The poll reads the fixture's work through this each time it is asked, so a test
            // steers the load by assigning that member. The copied token raises workToken's use
            // count for as long as a poll exists.
            return [this, token = workToken] { return work; };
        });
    }

    // The lookup gives null for a scene that is still loading, so null counts as not loaded.
    bool IsLoaded(const char* name) const {
        const engine::Scene* scene = SceneManager::GetSceneByName(name);
        return scene != nullptr && scene->isLoaded();
    }

    std::vector<std::string> log;  // outlives the runtime, whose teardown still records
    std::vector<std::string> stepScenes;
    std::string heldScene = "Menu";
    float work = 0.0f;
    std::shared_ptr<int> workToken = std::make_shared<int>(0);  // held by the step's polls
    engine::Scene* building = nullptr;
    // As the last member it is destroyed first, while work and workToken, which a poll still held
    // by a load would use, are alive.
    engine::Runtime runtime;
};

struct ProgressCase {
    const char* name;
    int loadFrames;
    std::vector<float> workAtFrame;  // the poll's answer in each frame; the last one repeats
    std::vector<float> expected;     // progress after each frame until done
};

void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadProgressTest : public SceneLoadTest, public testing::WithParamInterface<ProgressCase> {};

// Drives a load frame by frame, setting the poll's answer before each step, and collects the
// progress seen after it.
TEST_P(LoadProgressTest, CountsTheFramesAndHoldsTheLastShareForTheWork) {
    const ProgressCase& c = GetParam();
    SceneManager::SetLoadFrames(c.loadFrames);
    auto op = SceneManager::LoadSceneAsync("Menu");
    std::vector<float> progress;
    // The limit of 20 frames keeps a load that never finishes from hanging the test.
    for (std::size_t frame = 0; !op->isDone() && frame < 20; ++frame) {
        // The index is clamped to the last entry, so {1.f} answers 1 in every frame.
        work = c.workAtFrame[std::min(frame, c.workAtFrame.size() - 1)];
        runtime.Step(kStep);
        progress.push_back(op->progress());
        // These checks hold from the first step on, because the scene is built in that step even
        // when the load takes several more.
        if (!op->isDone()) {
            EXPECT_FALSE(IsLoaded("Menu"));
            EXPECT_THAT(log, ElementsAre("Menu:built")) << "asleep while loading";
        }
    }
    // Thirds are not exact in float, hence the tolerance. Pointwise also requires equal lengths,
    // so a load that ends a frame early or late fails.
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatNear(1e-6f), c.expected));
    EXPECT_TRUE(IsLoaded("Menu"));
    EXPECT_THAT(log, Contains("Menu:Awake"));
}

// With N load frames, each of the first N - 1 frames adds 1/N, and from frame N on the work fills
// the last 1/N. For N = 2, work 0 in frame 1 gives 0.5, and work 0.5 in frame 2 gives (1 + 0.5) /
// 2 = 0.75. For N = 3 with the work done at once, progress is still 1/3 and 2/3 before it reaches
// 1. In the last case the work falls from 0.5 to 0.2, but the progress stays at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadProgressTest,
    testing::Values(
        ProgressCase{"WorkSlowerThanFrames", 2, {0.f, 0.5f, 0.5f, 1.f}, {0.5f, 0.75f, 0.75f, 1.f}},
        ProgressCase{"WorkFasterThanFrames", 3, {1.f}, {1 / 3.f, 2 / 3.f, 1.f}},
        ProgressCase{"FramesGoOnWhileTheWorkWaits",
                     4,
                     {0.f, 0.f, 0.f, 0.f, 1.f},
                     {0.25f, 0.5f, 0.75f, 0.75f, 1.f}},
        ProgressCase{"OneFrameWaitsForTheWork", 1, {0.25f, 0.75f, 1.f}, {0.25f, 0.75f, 1.f}},
        ProgressCase{"WorkNeverGoesBack", 1, {0.5f, 0.2f, 1.f}, {0.5f, 0.5f, 1.f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoadTest, ComponentsWakeInCreationOrderOnlyWhenTheSceneIsLoaded) {
    SceneManager::SetLoadFrames(1);
    auto op = SceneManager::LoadSceneAsync("Menu");
    // Builds the scene; work is still 0, so the load is held there.
    runtime.Step(kStep);
    ASSERT_NE(building, nullptr);
    EXPECT_FALSE(building->isLoaded());
    // A loading scene is hidden from lookup by name, from the scene count and from the object
    // searches. Only the pointer kept by the builder reaches it.
    EXPECT_EQ(SceneManager::GetSceneByName("Menu"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 0u);
    EXPECT_EQ(engine::FindObjectByName("MenuRoot"), nullptr);
    EXPECT_THAT(engine::FindObjectsOfType<Recorder>(), IsEmpty());
    // What arrives in the loading scene meanwhile sleeps with it.
    building->CreateRoot("late").AddComponent<Recorder>("late", log);
    runtime.Step(kStep);
    EXPECT_THAT(log, ElementsAre("Menu:built"));

    work = 1.0f;
    // Waking, starting and updating all happen in the frame that completes the load.
    runtime.Step(kStep);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_EQ(SceneManager::GetActiveScene(), building);
    EXPECT_THAT(engine::FindObjectsOfType<Recorder>(), testing::SizeIs(3));
    // Each component gets Awake and OnEnable together before the next one wakes; then come all the
    // starts and then all the updates, each round in creation order.
    EXPECT_THAT(log, ElementsAre("Menu:built", "Menu.child:Awake", "Menu.child:OnEnable",
                                 "Menu:Awake", "Menu:OnEnable", "late:Awake", "late:OnEnable",
                                 "Menu.child:Start", "Menu:Start", "late:Start",
                                 "Menu.child:Update", "Menu:Update", "late:Update"));
}

TEST_F(SceneLoadTest, ComponentsElsewhereWakeAtOnceWhileASceneLoads) {
    SceneManager::SetLoadFrames(1);
    SceneManager::LoadSceneAsync("Game");
    // Game is not the held scene, so this one step loads it and makes it active before Menu begins
    // to load.
    runtime.Step(kStep);
    SceneManager::LoadSceneAsync("Menu");
    runtime.Step(kStep);
    ASSERT_FALSE(IsLoaded("Menu"));
    log.clear();

    GameObject::Create("made").AddComponent<Recorder>("made", log);  // in the active "Game"
    engine::Instantiate({"copy", [this](GameObject& o) { o.AddComponent<Recorder>("copy", log); }});
    // The flag is read without a frame in between, so Awake must have run inside GetOrCreate.
    EXPECT_TRUE(Service::GetOrCreate("Service").awake);
    // Moved out of the loading scene, an object wakes in its new one.
    GameObject& moved = building->CreateRoot("moved");
    // building points at Menu here, since its builder ran last, so this recorder sleeps until the
    // move below.
    moved.AddComponent<Recorder>("moved", log);
    SceneManager::MoveGameObjectToScene(moved, *SceneManager::GetSceneByName("Game"));
    // No frame has run since the log was cleared, so all these hooks came from the calls
    // themselves.
    EXPECT_THAT(log, ElementsAre("made:Awake", "made:OnEnable", "copy:Awake", "copy:OnEnable",
                                 "moved:Awake", "moved:OnEnable"));
    runtime.Step(kStep);
    EXPECT_THAT(log, Contains("made:Update"));
    EXPECT_THAT(log, Not(Contains("Menu:Awake")));
}

TEST_F(SceneLoadTest, WhatABuilderMakesInAnotherSceneWakesWhenTheBuildEnds) {
    // Registering a name again replaces its builder, so the fixture's version and its "Menu:built"
    // entry do not appear.
    SceneManager::RegisterScene("Menu", [this](engine::Scene& scene) {
        scene.CreateRoot("MenuRoot").AddComponent<Recorder>("Menu", log);
        // The service's object does not belong to the scene being built, yet it too sleeps while
        // the builder runs.
        Service& service = Service::GetOrCreate("Service");
        log.push_back(service.awake ? "awake during the build" : "asleep during the build");
    });
    SceneManager::LoadSceneAsync("Menu");
    runtime.Step(kStep);
    ASSERT_NE(Service::GetInstance(), nullptr);
    EXPECT_TRUE(Service::GetInstance()->awake);
    // The service woke when the build ended, but Menu itself is still held with work at 0, so its
    // recorder has logged nothing.
    EXPECT_THAT(log, ElementsAre("asleep during the build"));
}

TEST_F(SceneLoadTest, LoadsFinishInRequestOrder) {
    SceneManager::SetLoadFrames(1);
    SceneManager::LoadSceneAsync("Menu");
    auto game = SceneManager::LoadSceneAsync("Game");  // nothing to wait for, but after Menu
    // Both scenes are built in this step and the load step is asked about each, but Menu's poll
    // holds both loads back.
    runtime.Step(kStep);
    EXPECT_FALSE(game->isDone());
    EXPECT_GT(game->progress(), 0.99f) << "ready, it shows as all but done while it waits";
    EXPECT_LT(game->progress(), 1.f);
    EXPECT_EQ(SceneManager::sceneCount(), 0u);
    work = 1.0f;
    // Menu's work is done, so both loads finish in this one step, Menu first, which also makes it
    // the active scene.
    runtime.Step(kStep);
    EXPECT_TRUE(game->isDone());
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_THAT(stepScenes, ElementsAre("Menu", "Game"));
}

TEST_F(SceneLoadTest, ASingleLoadReplacesTheOthersOnlyWhenItIsLoaded) {
    SceneManager::SetLoadFrames(1);
    // Holding Game instead of Menu lets Menu load in a single step.
    heldScene = "Game";
    SceneManager::LoadSceneAsync("Menu");
    runtime.Step(kStep);
    // The replacement is only requested here. Game is then built and waits for its work, and Menu
    // has to stay loaded and findable meanwhile.
    SceneManager::LoadScene("Game");
    runtime.Step(kStep);
    runtime.Step(kStep);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_NE(engine::FindObjectByName("MenuRoot"), nullptr);
    EXPECT_EQ(engine::FindObjectByName("GameRoot"), nullptr);
    // An unload still queued when the single load lands is done by it.
    auto unload = SceneManager::UnloadSceneAsync("Menu");
    work = 1.0f;
    // Game lands in this step: Menu is destroyed, the queued unload of Menu is completed along
    // with it, and Game already gets its first Update.
    runtime.Step(kStep);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
    EXPECT_EQ(engine::FindObjectByName("MenuRoot"), nullptr);
    EXPECT_THAT(log, Contains("Menu:OnDestroy"));
    EXPECT_THAT(log, Contains("Game:Update"));
}

struct CancelCase {
    const char* name;
    int framesBeforeUnload;
    std::vector<std::string> expectedLog;
};

void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.name;
}

class UnloadWhileLoadingTest : public SceneLoadTest,
                               public testing::WithParamInterface<CancelCase> {};

// An unload requested during a load must end both operations, the load as failed, and no hook of
// the dropped objects may run.
TEST_P(UnloadWhileLoadingTest, DropsTheLoadAndItsSleepingObjects) {
    engine::ScopedLogCapture capture;
    SceneManager::SetLoadFrames(1);
    auto load = SceneManager::LoadSceneAsync("Menu");
    // With 0 frames the load is still queued and unbuilt; with 2 frames the scene is built and
    // held, since work is 0.
    runtime.RunFrames(GetParam().framesBeforeUnload, kStep);
    auto unload = SceneManager::UnloadSceneAsync("Menu");
    EXPECT_TRUE(unload->succeeded());
    // The work now counts as complete, so the load would finish in the next step if the unload had
    // not dropped it.
    work = 1.0f;
    runtime.Step(kStep);
    EXPECT_TRUE(unload->isDone());
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->succeeded());
    EXPECT_EQ(SceneManager::sceneCount(), 0u);
    // One reference is the fixture's own, so no poll holds a copy any more.
    EXPECT_EQ(workToken.use_count(), 1) << "the step's poll is released";
    EXPECT_THAT(log, testing::ElementsAreArray(GetParam().expectedLog));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "'Menu' was unloaded while loading"));
    // The name is free for a new load.
    SceneManager::LoadSceneAsync("Menu");
    // work is still 1, so the new load completes in a single step.
    runtime.Step(kStep);
    EXPECT_TRUE(IsLoaded("Menu"));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnloadWhileLoadingTest,
                         testing::Values(CancelCase{"BeforeItIsBuilt", 0, {}},
                                         CancelCase{"AfterItIsBuilt", 2, {"Menu:built"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoadTest, UnknownScenesAndRemovedStepsRunNoStep) {
    // An unknown name fails at once, without a frame, and "Nowhere" must not turn up in stepScenes
    // either.
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Nowhere")->succeeded());
    SceneManager::SetLoadFrames(1);
    const int id = SceneManager::AddLoadStep([](engine::Scene&) -> engine::LoadPoll {
        return [] { return 0.0f; };  // would hold every load forever
    });
    // Removal by id takes away this step alone; the fixture's own step still runs and records
    // "Game".
    SceneManager::RemoveLoadStep(id);
    heldScene.clear();
    SceneManager::LoadSceneAsync("Game");
    runtime.Step(kStep);
    EXPECT_TRUE(IsLoaded("Game"));
    EXPECT_THAT(stepScenes, ElementsAre("Game"));
}

// Uses no fixture because the runtime has to be destroyed in the middle of the test, with the log
// and the token outliving it.
TEST(SceneLoadTeardown, ARuntimeDestroyedMidLoadDropsTheSleepingSceneQuietly) {
    std::vector<std::string> log;
    auto token = std::make_shared<int>(0);
    {
        engine::Runtime runtime;
        SceneManager::RegisterScene("Menu", [&log](engine::Scene& scene) {
            scene.CreateRoot("MenuRoot").AddComponent<Recorder>("Menu", log);
        });
        // The step holds one copy of the token and its poll another, so a final count of 1 shows
        // that both were released.
        SceneManager::AddLoadStep(
            [token](engine::Scene&) -> engine::LoadPoll { return [token] { return 0.0f; }; });
        GameObject::Create("kept").AddComponent<Recorder>("kept", log);
        SceneManager::LoadSceneAsync("Menu");
        // The poll stays at 0, so Menu is built but still asleep when the runtime goes.
        runtime.RunFrames(2, kStep);
    }
    EXPECT_EQ(token.use_count(), 1);
    // The sleeping recorder never had its Awake, so it gets no teardown hooks, while the awake
    // "kept" object does.
    EXPECT_THAT(log, Not(Contains(testing::StartsWith("Menu:"))));
    EXPECT_THAT(log, Contains("kept:OnDestroy"));
}

}  // namespace
