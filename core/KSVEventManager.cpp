/*
 * Keeps, on one manager component, a list of weak callback references per event, and runs them in
 * order when the event is triggered. StartListening and TriggerEvent reach the manager through
 * instance(), which may search the scenes; the removing functions use StoredManager(), so tearing
 * down a scene causes neither a search nor an error line. Since the lists own no callback, a
 * destroyed listener drops out by itself, and its dead entry stays until the next StartListening
 * for that event.
 */
#include "core/KSVEventManager.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace Kestrova {

namespace {

using Registration = std::weak_ptr<const GameEventListener::Callback>;

// Compares ownership, not the functions, which std::function cannot compare. It needs no lock and
// also gives a defined answer for expired registrations.
bool SameListener(const Registration& registration,
                  const std::shared_ptr<const GameEventListener::Callback>& callback) {
    return !registration.owner_before(callback) && !callback.owner_before(registration);
}

}  // namespace

KSVEventManager* KSVEventManager::instance() {
    if (KSVEventManager* stored = StoredManager()) {
        return stored;
    }
    // A failed search stores null, so the next call searches and logs again.
    eventManager = engine::FindObjectOfType<KSVEventManager>();
    if (eventManager.Get() == nullptr) {
        engine::Debug::LogError(engine::Format(
            "{0}: There needs to be one active ORBEventManager script on a GameObject in your "
            "scene.",
            loggerClassName));
    }
    return eventManager.Get();
}

KSVEventManager* KSVEventManager::StoredManager() {
    KSVEventManager* stored = eventManager.Get();
    // A manager queued for destruction counts as gone already, so instance() looks for another
    // one.
    if (stored == nullptr || stored->gameObject().isDestroyQueued()) {
        return nullptr;
    }
    return stored;
}

void KSVEventManager::StartListening(GameEvents eventName, const GameEventListener& listener) {
    KSVEventManager* manager = instance();
    if (manager == nullptr) {
        return;
    }
    std::vector<Registration>& list = manager->eventDictionary[eventName];
    // Sweeping here keeps the list from growing as listeners come and go; a trigger only skips
    // dead entries.
    std::erase_if(list, [](const Registration& r) { return r.expired(); });
    list.emplace_back(listener.callback);
}

void KSVEventManager::StopListening(GameEvents eventName, const GameEventListener& listener) {
    if (KSVEventManager* manager = StoredManager()) {
        manager->Remove(eventName, listener);
    }
}

void KSVEventManager::Remove(GameEvents eventName, const GameEventListener& listener) {
    const auto entry = eventDictionary.find(eventName);
    if (entry == eventDictionary.end()) {
        return;
    }
    std::vector<Registration>& list = entry->second;
    const auto found = std::find_if(list.begin(), list.end(), [&](const Registration& r) {
        return SameListener(r, listener.callback);
    });
    if (found != list.end()) {
        // Erases the first match only, so a listener added twice still runs once per trigger.
        list.erase(found);
    }
}

void KSVEventManager::TriggerEvent(GameEvents eventName) {
    if (debugIsEnabled) {
        engine::Debug::Log(engine::Format("{0} TriggerEvent: {1}", loggerClassName, eventName));
    }
    KSVEventManager* manager = instance();
    if (manager == nullptr) {
        return;
    }
    const auto entry = manager->eventDictionary.find(eventName);
    if (entry == manager->eventDictionary.end()) {
        return;
    }
    // A listener may start or stop listening while it runs; this trigger keeps to the list it
    // began with, and a listener destroyed meanwhile is skipped.
    const std::vector<Registration> snapshot = entry->second;
    for (const Registration& registration : snapshot) {
        // The locked pointer keeps the callback alive until it returns, even if the listener is
        // destroyed by its own call.
        if (const auto callback = registration.lock(); callback && *callback) {
            (*callback)();
        }
    }
}

void KSVEventManager::StopTrackingAIEvent(GameEvents eventName) {
    if (KSVEventManager* manager = StoredManager()) {
        const auto entry = manager->eventDictionary.find(eventName);
        if (entry != manager->eventDictionary.end()) {
            // A trigger already running is not cut short, because it works on its own copy.
            entry->second.clear();
        }
    }
}

void KSVEventManager::StopTrackingAIEvents() {
    StopTrackingAIEvent(GameEvents::DESTROY_AI_THREAD_ADAPTER);
    StopTrackingAIEvent(GameEvents::STOP_AI_THREAD_ADAPTER);
}

std::size_t KSVEventManager::ListenerCount(GameEvents eventName) const {
    const auto entry = eventDictionary.find(eventName);
    if (entry == eventDictionary.end()) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(entry->second.begin(), entry->second.end(),
                      [](const Registration& r) { return !r.expired(); }));
}

}  // namespace Kestrova
