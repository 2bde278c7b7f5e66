#include "database/SQLiteDatabase.h"

#include <utility>

namespace SQLiter {

SQLiteDatabase::SQLiteDatabase(std::filesystem::path path, bool debug, bool readOnly)
    : filePath(std::move(path)), debug(debug), readOnly(readOnly) {}

SQLiteConnection SQLiteDatabase::Open() const {
    return SQLiteConnection(filePath, debug, readOnly);
}

DataTable SQLiteDatabase::ExecuteQuery(std::string_view sql) const {
    return Open().ExecuteQuery(sql);
}

void SQLiteDatabase::ExecuteNonQuery(std::string_view sql) const {
    Open().ExecuteNonQuery(sql);
}

}  // namespace SQLiter
