/*
 * Keeps resting SQLite connections in a mutex-guarded stack, so Take hands out the one given back
 * last.
 */
#include "database/IdleConnections.h"

#include <utility>

namespace SQLiter {

detail::ConnectionHandle IdleConnections::Take() {
    const std::lock_guard lock(mutex);
    if (idle.empty()) {
        return {};
    }
    detail::ConnectionHandle connection = std::move(idle.back());
    idle.pop_back();
    return connection;
}

void IdleConnections::Give(detail::ConnectionHandle connection) {
    if (!connection || sqlite3_get_autocommit(connection.get()) == 0 ||
        sqlite3_next_stmt(connection.get(), nullptr) != nullptr) {
        return;  // closed as it goes
    }
    const std::lock_guard lock(mutex);
    // With no room, the handle stays in the parameter, which closes it after the lock is released.
    if (idle.size() < most) {
        idle.push_back(std::move(connection));
    }
}

}  // namespace SQLiter
