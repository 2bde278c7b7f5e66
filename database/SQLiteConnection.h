#pragma once
// One open connection to a database file, for the statements of one request on one thread.
// Opening never creates a missing file. Failures raise SqliteException: NOT_OPEN when the file
// cannot be opened, NOT_EXECUTED when a statement cannot be prepared or does not run to its
// end; the SQLite error text goes to the error log first. Closes the file when it goes, or
// gives the connection back to the IdleConnections it came from.

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "database/DataTable.h"
#include "database/RowCursor.h"
#include "database/detail/SqliteHandles.h"

namespace SQLiter {

class IdleConnections;

class SQLiteConnection {
public:
    // debug: log every SQL text before it runs. readOnly: the file is opened as an unchanging
    // one (a packaged file in a folder that may not be written, no -wal or -shm beside it).
    SQLiteConnection(const std::filesystem::path& path, bool debug, bool readOnly = false);
    // A connection of home's, or a new one when home keeps none; given back to home when done.
    SQLiteConnection(const std::shared_ptr<IdleConnections>& home,
                     const std::filesystem::path& path, bool debug, bool readOnly);
    SQLiteConnection(SQLiteConnection&&) noexcept = default;
    SQLiteConnection& operator=(SQLiteConnection&&) noexcept = default;
    ~SQLiteConnection();

    // A statement that returns rows (a table without rows when it returns none).
    DataTable ExecuteQuery(std::string_view sql) const;
    // A statement that returns rows, each handed to onRow in place as it is stepped.
    void ForEachRow(std::string_view sql, const std::function<void(const RowCursor&)>& onRow) const;
    // A statement without result rows; it must run to its end.
    void ExecuteNonQuery(std::string_view sql) const;

private:
    detail::StatementHandle Prepare(std::string_view sql) const;

    detail::ConnectionHandle connection;
    bool debug;
    std::weak_ptr<IdleConnections> home;
};

}  // namespace SQLiter
