#pragma once
// The SQLite access layer for one database file. ExecuteQuery and ExecuteNonQuery open the
// file, run one statement and close it again; a request of many statements opens one
// connection with Open and runs them all on it. Connections are never shared between threads,
// so queries from different threads need no lock. Failures raise SqliteException (see
// SQLiteConnection).

#include <filesystem>
#include <string_view>

#include "database/DataTable.h"
#include "database/SQLiteConnection.h"

namespace SQLiter {

class SQLiteDatabase {
public:
    // debug: log every SQL text before it runs; readOnly: see SQLiteConnection.
    SQLiteDatabase(std::filesystem::path path, bool debug, bool readOnly = false);

    // A connection for the statements of one request, on the calling thread.
    SQLiteConnection Open() const;

    DataTable ExecuteQuery(std::string_view sql) const;
    void ExecuteNonQuery(std::string_view sql) const;

    const std::filesystem::path& path() const { return filePath; }
    bool IsReadOnly() const { return readOnly; }

private:
    std::filesystem::path filePath;
    bool debug;
    bool readOnly;
};

}  // namespace SQLiter
