#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

class GameObject;

// Behaviour attached to a GameObject. The runtime calls the lifecycle hooks in the order a scene
// engine gives them: Awake once when the object is first active, OnEnable/OnDisable on every change
// of "active and enabled", Start once before the first Update and before the object is first
// drawn, Update every frame, OnDestroy at the
// end of the frame of its destruction. Override only the hooks you need.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Routines belong to the component: they stop when it is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Calls action after delaySeconds of game time (or real time), unless the component stops
    // first.
    RoutineHandle Invoke(float delaySeconds, std::function<void()> action, bool realtime = false);

    // Delivers a named message to this component's handlers of that name; true if any received it.
    bool ReceiveMessage(std::string_view name, const MessageArg& arg);

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}

    void RegisterMessage(std::string name, std::function<void()> handler);
    void RegisterMessage(std::string name, std::function<void(bool)> handler);
    void RegisterMessage(std::string name, std::function<void(const std::string&)> handler);

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;  // OnEnable called without a matching OnDisable yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    std::size_t registryIndex_ = 0;
    std::vector<std::pair<std::string, MessageHandler>> messageHandlers_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
