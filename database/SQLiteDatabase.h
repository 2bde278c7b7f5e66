#pragma once
// The SQLite access layer for one database file. ExecuteQuery and ExecuteNonQuery open the
// file, run one statement and close it again; a request of many statements opens one
// connection with Open and runs them all on it. Connections are never shared between threads,
// so queries from different threads need no lock. Once KeepConnections is called, finished
// requests leave their connection open for the next (IdleConnections): only when nothing
// replaces the file any more. Failures raise SqliteException (see SQLiteConnection).

#include <filesystem>
#include <memory>
#include <string_view>

#include "database/DataTable.h"
#include "database/IdleConnections.h"
#include "database/SQLiteConnection.h"

namespace SQLiter {

class SQLiteDatabase {
public:
    // debug: log every SQL text before it runs; readOnly: see SQLiteConnection.
    SQLiteDatabase(std::filesystem::path path, bool debug, bool readOnly = false);

    // A connection for the statements of one request, on the calling thread.
    SQLiteConnection Open() const;
    // From now on a request's connection is kept for the next one (two at most, for the
    // game's two workers) until this database goes.
    void KeepConnections();

    DataTable ExecuteQuery(std::string_view sql) const;
    void ExecuteNonQuery(std::string_view sql) const;

    const std::filesystem::path& path() const { return filePath; }
    bool IsReadOnly() const { return readOnly; }

private:
    std::filesystem::path filePath;
    bool debug;
    bool readOnly;
    std::shared_ptr<IdleConnections> idle;
};

}  // namespace SQLiter
