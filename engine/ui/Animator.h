#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/AnimatorState.h"

namespace engine {

// Named states that an object is in, each playing its tween (scale of the RectTransform, alpha
// of a CanvasGroup on the object, added when a state needs it). The first state added is
// current until another is played. Runs on game time unless told to use real time.
class Animator final : public Component {
public:
    void AddState(AnimatorState state);
    // Enters the state from its start (even when it is current). An unknown name is logged and
    // changes nothing; false then.
    bool Play(std::string_view stateName);
    // Empty while in no state.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const;
    // Seconds since the current state was entered, over its duration (not wrapped; 0 without
    // a duration).
    float normalizedTime() const;

    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool value) { useUnscaledTime_ = value; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    const AnimatorState* Current() const;
    void Apply();

    std::vector<AnimatorState> states_;
    int current_ = -1;
    float elapsedSeconds_ = 0.f;
    bool useUnscaledTime_ = false;
};

}  // namespace engine
