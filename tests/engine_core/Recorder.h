#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace enginetest {

// Writes "<label>:<Hook>" into a shared log for every lifecycle call, and runs an optional action
// from its Update.
class Recorder : public engine::Component {
public:
    Recorder(std::string label, std::vector<std::string>& log)
        : label_(std::move(label)), log_(log) {}

    std::function<void()> onUpdate;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void OnDisable() override { Write("OnDisable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        Write("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) { log_.push_back(label_ + ":" + hook); }

    std::string label_;
    std::vector<std::string>& log_;
};

}  // namespace enginetest
