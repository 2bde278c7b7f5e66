#pragma once
// The SQLite access layer: runs one SQL text on a database file and hands back its rows.
// Every call opens the file, prepares and steps the statement, reads every row and closes the
// file again, so calls from different threads never share a connection and need no lock.
// Failures raise SqliteException: NOT_OPEN when the file cannot be opened (a missing file is
// never created), NOT_EXECUTED when a statement cannot be prepared or does not run to its end;
// the SQLite error text goes to the error log first.

#include <filesystem>
#include <string_view>

#include "database/DataTable.h"

namespace SQLiter {

class SQLiteDatabase {
public:
    // debug: log every SQL text before it runs.
    SQLiteDatabase(std::filesystem::path path, bool debug);

    // A statement that returns rows (a table without rows when it returns none).
    DataTable ExecuteQuery(std::string_view sql) const;
    // A statement without result rows; it must run to its end.
    void ExecuteNonQuery(std::string_view sql) const;

    const std::filesystem::path& path() const { return filePath; }

private:
    std::filesystem::path filePath;
    bool debug;
};

}  // namespace SQLiter
