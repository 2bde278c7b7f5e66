#pragma once
// A callback for the game event bus, as a stable object. The component that listens makes one
// when it is created and keeps it for its whole life, so StopListening removes exactly the
// registration StartListening added (identity is the object, not the code it runs). The bus holds
// listeners weakly: once the listener is destroyed its registrations are skipped and dropped, so a
// component that forgot to stop listening is never called after it is gone.

#include <functional>
#include <memory>

namespace Kestrova {

class GameEventListener {
public:
    using Callback = std::function<void()>;

    explicit GameEventListener(std::function<void()> callback);
    GameEventListener(const GameEventListener&) = delete;
    GameEventListener& operator=(const GameEventListener&) = delete;

    // Runs the callback; an empty one does nothing.
    void operator()() const;

private:
    friend class KSVEventManager;

    std::shared_ptr<const Callback> callback;
};

}  // namespace Kestrova
