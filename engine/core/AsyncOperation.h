#pragma once

#include <functional>

namespace engine {

// Progress of a scene load or unload that completes over several frames.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // False when the operation could not start (an unknown scene name); it is done at once.
    bool succeeded() const { return succeeded_; }
    // Called once when the operation completes (at once when it already has).
    void OnCompleted(std::function<void()> callback);

private:
    friend class Runtime;
    void Finish(bool succeeded);

    float progress_ = 0.0f;
    bool done_ = false;
    bool succeeded_ = true;
    std::function<void()> completed_;
};

}  // namespace engine
