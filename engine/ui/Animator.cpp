/*
 * Plays one named state at a time by turning the seconds spent in it into a scale and an alpha.
 * Update adds the frame's time, then Apply runs it through Progress, Ease and Lerp and writes the
 * result to the object. Values are recomputed from the elapsed time on each pass, so no error
 * builds up in the tweened values.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Motion.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

const std::string NO_STATE;

// Smoothstep: 0, 0.5 and 1 stay where they are, while 0.25 becomes about 0.156, giving a slow
// start and a slow end.
float Ease(float t) {
    return t * t * (3.f - 2.f * t);
}

// Progress through the tween, 0..1, from the time in the state.
// With reduced motion a tween is skipped: its end at once, a loop at rest at its start.
float Progress(const AnimatorState& state, float elapsed) {
    if (Motion::IsReduced()) {
        return state.loop ? 0.f : 1.f;
    }
    if (state.durationSeconds <= 0.f) {
        return 1.f;
    }
    // For a 2 second pingPong loop, 3.5 seconds is 1.75 cycles, which folds back to 0.25 on the
    // return run. Without loop, pingPong has no effect and progress stays at 1 after the end.
    float cycles = elapsed / state.durationSeconds;
    if (!state.loop) {
        return std::min(cycles, 1.f);
    }
    if (state.pingPong) {
        cycles = std::fmod(cycles, 2.f);
        return cycles <= 1.f ? cycles : 2.f - cycles;
    }
    return std::fmod(cycles, 1.f);
}

float Lerp(const AnimatorState::Range& range, float t) {
    return range.from + (range.to - range.from) * t;
}

}  // namespace

void Animator::AddState(AnimatorState state) {
    states_.push_back(std::move(state));
    // Only the first state becomes current by itself. On an inactive object its values wait for
    // OnEnable.
    if (current_ < 0) {
        current_ = 0;
        elapsedSeconds_ = 0.f;
        if (isActiveAndEnabled()) {
            Apply();
        }
    }
}

// With duplicate names the first one added wins. The start values are applied at once, even while
// the component is disabled.
bool Animator::Play(std::string_view stateName) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == stateName) {
            current_ = static_cast<int>(i);
            elapsedSeconds_ = 0.f;
            Apply();
            return true;
        }
    }
    Debug::LogWarning("Animator: " + gameObject().name() + " has no state \"" +
                      std::string(stateName) + "\"");
    return false;
}

const std::string& Animator::currentStateName() const {
    const AnimatorState* state = Current();
    return state != nullptr ? state->name : NO_STATE;
}

bool Animator::IsInState(std::string_view stateName) const {
    const AnimatorState* state = Current();
    return state != nullptr && state->name == stateName;
}

float Animator::normalizedTime() const {
    const AnimatorState* state = Current();
    if (state == nullptr || state->durationSeconds <= 0.f) {
        return 0.f;
    }
    return elapsedSeconds_ / state->durationSeconds;
}

// The elapsed time is kept, so a re-enabled animator goes on from where it stopped.
void Animator::OnEnable() {
    Apply();
}

void Animator::Update() {
    if (Current() == nullptr) {
        return;
    }
    elapsedSeconds_ += useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    Apply();
}

// Points into states_, so the result must not be held across AddState, which may move the
// elements.
const AnimatorState* Animator::Current() const {
    return current_ >= 0 && current_ < static_cast<int>(states_.size()) ? &states_[current_]
                                                                        : nullptr;
}

void Animator::Apply() {
    const AnimatorState* state = Current();
    if (state == nullptr) {
        return;
    }
    const float t = Ease(Progress(*state, elapsedSeconds_));
    // A state without a scale or alpha range leaves that property as the previous state left it.
    if (state->scale) {
        const float s = Lerp(*state->scale, t);
        RectTransform::Of(gameObject()).SetLocalScale({s, s});
    }
    if (state->alpha) {
        auto* group = gameObject().GetComponent<CanvasGroup>();
        if (group == nullptr) {
            group = &gameObject().AddComponent<CanvasGroup>();
        }
        group->SetAlpha(Lerp(*state->alpha, t));
    }
}

}  // namespace engine
