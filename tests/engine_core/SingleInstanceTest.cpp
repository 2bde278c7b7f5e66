/*
 * Checks a component that is limited to one live instance. Its Awake claims the single place and
 * counts a wake only on success, and its OnDestroy gives the place back. One test loads a scene
 * twice so that a second copy competes with the first; the other creates the instance on demand
 * and checks that a new runtime starts without it.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SingleInstance.h"

namespace {

using engine::GameObject;

class Manager : public engine::Component, public engine::SingleInstance<Manager> {
public:
    int wakes = 0;

protected:
    void Awake() override {
        // A copy that loses the claim stops here uncounted. Nothing in this class destroys it, so
        // its removal has to come from the claim.
        if (!ClaimSingleInstance(*this)) {
            return;
        }
        ++wakes;
    }
    void OnDestroy() override { ReleaseSingleInstance(*this); }
};

TEST(SingleInstance, FirstSurvivesSceneChangesAndLaterCopiesDestroyThemselves) {
    engine::Runtime runtime;
    engine::SceneManager::SetLoadFrames(1);
    engine::SceneManager::RegisterScene("Screen", [](engine::Scene& scene) {
        scene.CreateRoot("Manager").AddComponent<Manager>();
    });
    engine::SceneManager::LoadScene("Screen");
    runtime.Step(0.016f);
    Manager* first = Manager::GetInstance();
    ASSERT_NE(first, nullptr);
    // This single load replaces the scene that created the first manager, which must survive all
    // the same.
    engine::SceneManager::LoadScene("Screen");  // the new scene brings a second copy
    runtime.Step(0.016f);
    // The second copy has to be gone by the end of this extra frame, when the instances are
    // counted.
    runtime.Step(0.016f);
    EXPECT_EQ(Manager::GetInstance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_EQ(first->wakes, 1);
}

TEST(SingleInstance, CreatesItselfOnFirstUseAndForgetsItWithTheRuntime) {
    {
        engine::Runtime runtime;
        Manager& created = Manager::GetOrCreate("Manager");
        EXPECT_EQ(&Manager::GetOrCreate("Manager"), &created);
        EXPECT_EQ(created.gameObject().name(), "Manager");
        EXPECT_EQ(created.gameObject().scene()->name(), "DontDestroyOnLoad");
    }
    // The previous runtime ended with its block, so the instance pointer must have been cleared
    // with it.
    engine::Runtime next;
    EXPECT_EQ(Manager::GetInstance(), nullptr);
}

}  // namespace
