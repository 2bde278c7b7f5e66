#pragma once
// One open connection to a database file, for the statements of one request on one thread.
// Opening never creates a missing file. Failures raise SqliteException: NOT_OPEN when the file
// cannot be opened, NOT_EXECUTED when a statement cannot be prepared or does not run to its
// end; the SQLite error text goes to the error log first. Closes the file when it goes.

#include <filesystem>
#include <string_view>

#include "database/DataTable.h"
#include "database/detail/SqliteHandles.h"

namespace SQLiter {

class SQLiteConnection {
public:
    // debug: log every SQL text before it runs. readOnly: the file is opened as an unchanging
    // one (a packaged file in a folder that may not be written, no -wal or -shm beside it).
    SQLiteConnection(const std::filesystem::path& path, bool debug, bool readOnly = false);

    // A statement that returns rows (a table without rows when it returns none).
    DataTable ExecuteQuery(std::string_view sql) const;
    // A statement without result rows; it must run to its end.
    void ExecuteNonQuery(std::string_view sql) const;

private:
    detail::StatementHandle Prepare(std::string_view sql) const;

    detail::ConnectionHandle connection;
    bool debug;
};

}  // namespace SQLiter
