#pragma once
// The open connections of finished requests, kept for the next request on any thread, so that
// a request does not pay for opening the file, reading its schema and warming a page cache
// again (for a short request that costs more than its statements). A connection is used by one
// request at a time; SQLite lets it change threads between requests. Holds at most a few.

#include <cstddef>
#include <mutex>
#include <vector>

#include "database/detail/SqliteHandles.h"

namespace SQLiter {

class IdleConnections {
public:
    explicit IdleConnections(std::size_t most) : most(most) {}

    // A kept connection, or an empty handle.
    detail::ConnectionHandle Take();
    // Keeps connection when it is at rest (no transaction open, no statement left) and there
    // is room; closes it otherwise.
    void Give(detail::ConnectionHandle connection);

private:
    std::mutex mutex;
    std::vector<detail::ConnectionHandle> idle;
    std::size_t most;
};

}  // namespace SQLiter
