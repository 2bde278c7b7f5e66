/*
 * Connects a component to the current Runtime for enabling and routines, and dispatches named
 * messages to its own handlers. SetEnabled only stores the flag; Runtime::SyncComponent then
 * compares it with the object's state and decides which hooks run. Routines are started with the
 * component as their owner, so they can be stopped together. Calls that go through
 * Runtime::Current() abort when there is no runtime.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    Runtime::Current().SyncComponent(*this);
}

// A component that is not attached yet has a null gameObject_ and reports false.
bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Runtime& runtime = Runtime::Current();
    return runtime.routines().Start(this, std::move(routine), runtime.clock());
}

void Component::StopRoutine(RoutineHandle handle) {
    Runtime::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    Runtime::Current().routines().StopAll(this);
}

namespace {

// The parameters are taken by value so that the coroutine frame holds its own action while it is
// suspended, after Invoke has returned.
Routine DelayedCall(float delaySeconds, bool realtime, std::function<void()> action) {
    if (realtime) {
        co_await WaitForSecondsRealtime{delaySeconds};
    } else {
        co_await WaitForSeconds{delaySeconds};
    }
    action();
}

}  // namespace

RoutineHandle Component::Invoke(float delaySeconds, std::function<void()> action, bool realtime) {
    return StartRoutine(DelayedCall(delaySeconds, realtime, std::move(action)));
}

// The type of the argument picks the handlers: a string message runs the plain and the string
// handlers of that name in registration order. A bool handler is passed over and does not count as
// having received it.
bool Component::ReceiveMessage(std::string_view name, const MessageArg& arg) {
    bool received = false;
    // Handlers may register others while running; iterate over a copy of the matching ones.
    std::vector<MessageHandler> matching;
    for (const auto& [handlerName, handler] : messageHandlers_) {
        if (handlerName == name) {
            matching.push_back(handler);
        }
    }
    for (const MessageHandler& handler : matching) {
        if (const auto* plain = std::get_if<std::function<void()>>(&handler)) {
            (*plain)();
            received = true;
        } else if (const auto* withBool = std::get_if<std::function<void(bool)>>(&handler)) {
            if (const bool* value = std::get_if<bool>(&arg)) {
                (*withBool)(*value);
                received = true;
            }
        } else if (const auto* withText =
                       std::get_if<std::function<void(const std::string&)>>(&handler)) {
            if (const std::string* value = std::get_if<std::string>(&arg)) {
                (*withText)(*value);
                received = true;
            }
        }
    }
    return received;
}

void Component::RegisterMessage(std::string name, std::function<void()> handler) {
    messageHandlers_.emplace_back(std::move(name), std::move(handler));
}

void Component::RegisterMessage(std::string name, std::function<void(bool)> handler) {
    messageHandlers_.emplace_back(std::move(name), std::move(handler));
}

void Component::RegisterMessage(std::string name, std::function<void(const std::string&)> handler) {
    messageHandlers_.emplace_back(std::move(name), std::move(handler));
}

}  // namespace engine
