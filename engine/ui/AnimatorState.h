#pragma once

#include <optional>
#include <string>

namespace engine {

// One named state of an Animator, with an optional small tween of the object's uniform scale
// and of its group alpha. Eased in and out; with loop it starts again at the end, with
// pingPong it also runs back.
struct AnimatorState {
    struct Range {
        float from = 1.f;
        float to = 1.f;
    };

    std::string name;
    float durationSeconds = 0.f;  // 0: the end values at once
    bool loop = false;
    bool pingPong = false;
    std::optional<Range> scale;
    std::optional<Range> alpha;
};

}  // namespace engine
