#pragma once
// Owning handles for the SQLite C API: a connection closes and a statement finalizes when its
// handle goes, whichever way the scope is left (the access layer throws on failure).

#include <sqlite3.h>

#include <memory>

namespace SQLiter::detail {

struct ConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using ConnectionHandle = std::unique_ptr<sqlite3, ConnectionCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

}  // namespace SQLiter::detail
