/*
 * Plays animator states on a test canvas, steps the runtime by fixed amounts and reads the result
 * from the object's scale and its CanvasGroup's alpha. The fixture offers a state without motion,
 * a one-way tween and a loop. Time scale and reduced motion are engine-wide settings, so the tests
 * that change them set them back at their end.
 */
#include <gtest/gtest.h>

#include "engine/platform/LogLevel.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Motion.h"
#include "tests/engine_ui/UiTestScene.h"

namespace {

using engine::Animator;
using engine::AnimatorState;

class AnimatorTest : public testing::Test {
protected:
    // "grow" takes 1 second from scale 1 to 2 and alpha 1 to 0.5; "pulse" swings between scale 1
    // and 1.2, half a second each way.
    AnimatorTest() {
        animator.AddState({"idle", 0.f, false, false, std::nullopt, std::nullopt});
        animator.AddState({"grow", 1.f, false, false, AnimatorState::Range{1.f, 2.f},
                           AnimatorState::Range{1.f, 0.5f}});
        animator.AddState(
            {"pulse", 0.5f, true, true, AnimatorState::Range{1.f, 1.2f}, std::nullopt});
        scene.runtime.Step(0.f);
    }

    float Scale() const { return engine::RectTransform::Of(object).localScale().x; }

    // The order of these members matters: the object is created in the scene's canvas and the
    // animator on that object.
    enginetest::UiTestScene scene;
    engine::GameObject& object = scene.canvas.CreateChild("button");
    Animator& animator = object.AddComponent<Animator>();
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndReportsTheCurrentOne) {
    EXPECT_EQ(animator.currentStateName(), "idle");
    EXPECT_TRUE(animator.Play("grow"));
    EXPECT_TRUE(animator.IsInState("grow"));
    EXPECT_FALSE(animator.IsInState("idle"));
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndChangesNothing) {
    engine::ScopedLogCapture log;
    EXPECT_FALSE(animator.Play("missing"));
    EXPECT_EQ(animator.currentStateName(), "idle");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "missing"));
}

TEST_F(AnimatorTest, ATweenRunsOverItsDurationAndStopsAtTheEnd) {
    animator.Play("grow");
    scene.runtime.RunFor(0.5, 0.05f);
    // Halfway through, an even tween would stand at 1.5; the wide bounds leave the shape of the
    // curve open.
    EXPECT_GT(Scale(), 1.2f);
    EXPECT_LT(Scale(), 1.8f);
    // 1.5 seconds in all, past the 1-second duration, so the scale must stay at its end value.
    scene.runtime.RunFor(1.0, 0.05f);
    EXPECT_FLOAT_EQ(Scale(), 2.f);
    EXPECT_FLOAT_EQ(object.GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);
}

TEST_F(AnimatorTest, ALoopingStateGoesBackAndForth) {
    animator.Play("pulse");
    scene.runtime.RunFor(0.5, 0.05f);
    EXPECT_NEAR(Scale(), 1.2f, 0.01f);
    // The second half second leads back from 1.2 to 1.
    scene.runtime.RunFor(0.5, 0.05f);
    EXPECT_NEAR(Scale(), 1.f, 0.01f);
}

TEST_F(AnimatorTest, FrozenGameTimeHoldsItUnlessItRunsOnRealTime) {
    animator.Play("grow");
    engine::Time::SetTimeScale(0.f);
    // Two seconds of frames would finish the tween twice over, yet with game time frozen it stays
    // at its start.
    scene.runtime.RunFor(2.0, 0.05f);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    animator.SetUseUnscaledTime(true);
    scene.runtime.RunFor(2.0, 0.05f);
    EXPECT_FLOAT_EQ(Scale(), 2.f);
    engine::Time::SetTimeScale(1.f);
}

}  // namespace

// With reduced motion a tween shows its end at once and a loop rests at its start, while the
// time in the state still runs for whoever waits for its end.
TEST_F(AnimatorTest, ReducedMotionSkipsTweensAndLoops) {
    engine::Motion::SetReduced(true);
    animator.Play("grow");
    // No frame has been stepped since Play, so the end value is set by Play itself.
    EXPECT_FLOAT_EQ(Scale(), 2.f);
    EXPECT_FLOAT_EQ(object.GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);
    scene.runtime.RunFor(0.5, 0.05f);
    // The tolerance covers one 0.05 frame of the 1-second state.
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 0.06f);
    animator.Play("pulse");
    // Checked after every frame, because a look at the end alone could meet a running loop just as
    // it passes 1.
    for (int frame = 0; frame < 10; ++frame) {
        scene.runtime.RunFor(0.05, 0.05f);
        EXPECT_FLOAT_EQ(Scale(), 1.f) << "frame " << frame;
    }
    engine::Motion::SetReduced(false);
}
