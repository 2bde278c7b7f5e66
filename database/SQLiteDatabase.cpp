/*
 * Runs each statement on a temporary SQLiteConnection, which is handed the shared idle store only
 * once KeepConnections has created it.
 */
#include "database/SQLiteDatabase.h"

#include <utility>

namespace SQLiter {

namespace {

constexpr std::size_t KEPT_CONNECTIONS = 2;

}  // namespace

SQLiteDatabase::SQLiteDatabase(std::filesystem::path path, bool debug, bool readOnly)
    : filePath(std::move(path)), debug(debug), readOnly(readOnly) {}

SQLiteConnection SQLiteDatabase::Open() const {
    return idle ? SQLiteConnection(idle, filePath, debug, readOnly)
                : SQLiteConnection(filePath, debug, readOnly);
}

void SQLiteDatabase::KeepConnections() {
    // A repeated call keeps the existing store, so connections opened before and after it share
    // the same one.
    if (!idle) {
        idle = std::make_shared<IdleConnections>(KEPT_CONNECTIONS);
    }
}

DataTable SQLiteDatabase::ExecuteQuery(std::string_view sql) const {
    return Open().ExecuteQuery(sql);
}

void SQLiteDatabase::ExecuteNonQuery(std::string_view sql) const {
    Open().ExecuteNonQuery(sql);
}

}  // namespace SQLiter
