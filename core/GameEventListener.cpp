/*
 * Stores a listener's callback in shared, read-only form and runs it on call unless it is empty.
 */
#include "core/GameEventListener.h"

#include <utility>

namespace Kestrova {

GameEventListener::GameEventListener(std::function<void()> callback)
    : callback(std::make_shared<const Callback>(std::move(callback))) {}

void GameEventListener::operator()() const {
    if (*callback) {
        (*callback)();
    }
}

}  // namespace Kestrova
