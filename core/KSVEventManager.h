#pragma once
// The game event bus: components that do not know each other signal each other by GameEvents.
// A listener registers a GameEventListener for an event; TriggerEvent runs every listener of that
// event synchronously, in the order they were added (added twice: runs twice). All operations are
// static and act on the one manager component in the loaded scenes, found lazily and found again
// once the stored one is destroyed; its registrations go with it. Main thread only.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/GameEventListener.h"
#include "core/GameEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kestrova {

class KSVEventManager : public engine::Component {
public:
    using GameEvents = Kestrova::GameEvents;

    static constexpr std::string_view loggerClassName = "Kestrova.Utils.KSVEventManager";

    // The manager: the stored one while it lives, else the first active one in the loaded scenes
    // (stored for later). Logs an error and returns null when there is none.
    static KSVEventManager* instance();

    // Adds listener to the event's list (an error line and nothing else without a manager).
    static void StartListening(GameEvents eventName, const GameEventListener& listener);
    // Removes one registration of listener; does nothing while no manager is stored or it is gone.
    static void StopListening(GameEvents eventName, const GameEventListener& listener);
    // Runs the event's listeners before returning; the ones added or removed meanwhile count
    // from the next trigger on.
    static void TriggerEvent(GameEvents eventName);
    // Removes every listener of the event; does nothing while no manager is stored or it is gone.
    static void StopTrackingAIEvent(GameEvents eventName);
    // StopTrackingAIEvent of DESTROY_AI_THREAD_ADAPTER, then of STOP_AI_THREAD_ADAPTER.
    static void StopTrackingAIEvents();

    // Number of live registrations of the event on this manager.
    std::size_t ListenerCount(GameEvents eventName) const;

    // True: every trigger is logged.
    static inline bool debugIsEnabled = false;

private:
    using Registration = std::weak_ptr<const GameEventListener::Callback>;

    // The stored manager when it is still alive; never searches.
    static KSVEventManager* StoredManager();
    void Remove(GameEvents eventName, const GameEventListener& listener);

    // One entry per event that ever had a listener; an entry stays once created.
    std::map<GameEvents, std::vector<Registration>> eventDictionary;

    static inline engine::WeakRef<KSVEventManager> eventManager;
};

}  // namespace Kestrova
