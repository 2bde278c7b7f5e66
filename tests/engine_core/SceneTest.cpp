/*
 * Loads, unloads and replaces registered scenes and checks what becomes of their objects. The
 * fixture registers two scenes whose builders log through a recorder. Requests to SceneManager
 * take effect in a later runtime.Step, so the tests queue them, step a frame and then look at the
 * scene count, the active scene, the log or a search by name. No load steps are added, so nothing
 * holds a load back for preload work.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/ScopedLogCapture.h"
#include "tests/engine_core/Recorder.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Menu", "Game"}) {
            SceneManager::RegisterScene(name, [this, name](engine::Scene& scene) {
                GameObject& root = scene.CreateRoot(std::string(name) + "Root");
                root.AddComponent<enginetest::Recorder>(name, log);
                log.push_back(std::string(name) + ":built");
            });
        }
    }

    std::vector<std::string> log;  // outlives the runtime, whose teardown still records
    engine::Runtime runtime;
};

TEST_F(SceneTest, AsyncLoadWithNothingToWaitForIsDoneInTheFrameThatBuildsIt) {
    auto op = SceneManager::LoadSceneAsync("Menu");
    // The first entry is taken before a frame has run, so the expected {0, 1} means that exactly
    // one step was needed.
    std::vector<float> progress{op->progress()};
    while (!op->isDone()) {
        runtime.Step(0.016f);
        progress.push_back(op->progress());
    }
    EXPECT_THAT(progress, testing::ElementsAre(0.0f, 1.0f));
    // Built, woken, started and updated in that one frame.
    EXPECT_THAT(log, testing::ElementsAre("Menu:built", "Menu:Awake", "Menu:OnEnable", "Menu:Start",
                                          "Menu:Update"));
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    // Menu is the first name the fixture registers, which gives it index 0.
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
}

TEST_F(SceneTest, AdditiveLoadsKeepEachOtherAndUnloadDestroys) {
    SceneManager::SetLoadFrames(1);
    SceneManager::LoadSceneAsync("Menu");
    SceneManager::LoadSceneAsync("Game");
    runtime.Step(0.016f);
    EXPECT_EQ(SceneManager::sceneCount(), 2u);
    // A later additive load does not take over as active scene; the first one loaded stays active.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    // Game is made active so that unloading it also tests the fallback to Menu as the active
    // scene.
    ASSERT_TRUE(SceneManager::SetActiveScene(*SceneManager::GetSceneByName("Game")));
    log.clear();
    auto op = SceneManager::UnloadSceneAsync("Game");
    // The unload only takes effect in the next step, although the request has been accepted.
    EXPECT_FALSE(op->isDone());
    runtime.Step(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Game"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_THAT(log, testing::Contains("Game:OnDestroy"));
    EXPECT_THAT(log, testing::Not(testing::Contains("Menu:OnDestroy")));
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsDontDestroyObjects) {
    SceneManager::SetLoadFrames(1);
    SceneManager::LoadSceneAsync("Menu");
    runtime.Step(0.016f);
    // Created in the active scene Menu, which the single load is about to replace.
    // DontDestroyOnLoad takes it out of that scene, so it survives.
    GameObject& manager = GameObject::Create("Manager");
    engine::DontDestroyOnLoad(manager);
    SceneManager::LoadScene("Game");
    runtime.Step(0.016f);
    EXPECT_EQ(SceneManager::sceneCount(), 1u);
    EXPECT_EQ(engine::FindObjectByName("MenuRoot"), nullptr);
    EXPECT_NE(engine::FindObjectByName("GameRoot"), nullptr);
    // Comparing addresses shows that it is the same object and not a new one of that name.
    EXPECT_EQ(engine::FindObjectByName("Manager"), &manager);
}

TEST_F(SceneTest, MovedObjectLeavesWithItsNewScene) {
    SceneManager::SetLoadFrames(1);
    SceneManager::LoadSceneAsync("Menu");
    SceneManager::LoadSceneAsync("Game");
    runtime.Step(0.016f);
    // Lands in Menu, the active scene because it loaded first; the next line moves it to Game.
    GameObject& settings = GameObject::Create("GameSettings");
    SceneManager::MoveGameObjectToScene(settings, *SceneManager::GetSceneByName("Game"));
    SceneManager::UnloadSceneAsync("Menu");
    runtime.Step(0.016f);
    // It outlives Menu, where it was made, and disappears below together with Game, where it was
    // moved.
    EXPECT_EQ(engine::FindObjectByName("GameSettings"), &settings);
    SceneManager::UnloadSceneAsync("Game");
    runtime.Step(0.016f);
    EXPECT_EQ(engine::FindObjectByName("GameSettings"), nullptr);
}

TEST_F(SceneTest, UnknownSceneFailsAtOnceWithAnError) {
    engine::ScopedLogCapture capture;
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // Checked without a step in between: the operation comes back already finished and failed, not
    // null.
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->succeeded());
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("Nowhere")->succeeded());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Nowhere"));
}

}  // namespace
