#include "database/SQLiteDatabase.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <utility>

#include "database/SqliteException.h"
#include "database/detail/SqliteHandles.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace SQLiter {

namespace {

constexpr std::string_view LOGGER = "SQLiter.SQLiteDatabase";

[[noreturn]] void Fail(std::string_view message, sqlite3* connection, const std::string& where) {
    const char* reason = connection != nullptr ? sqlite3_errmsg(connection) : "out of memory";
    engine::Debug::LogError(engine::Format("{0}: {1}: {2}", LOGGER, reason, where));
    throw SqliteException(std::string(message));
}

detail::ConnectionHandle Open(const std::filesystem::path& path) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    detail::ConnectionHandle connection(raw);
    if (opened != SQLITE_OK) {
        Fail(SqliteException::NOT_OPEN, connection.get(), path.string());
    }
    return connection;
}

detail::StatementHandle Prepare(sqlite3* connection, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    const int prepared =
        sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    detail::StatementHandle statement(raw);
    if (prepared != SQLITE_OK || statement == nullptr) {  // null: the text held no statement
        Fail(SqliteException::NOT_EXECUTED, connection, std::string(sql));
    }
    return statement;
}

DataRow::Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_NULL:
            return std::monostate{};
        default: {
            // Text and BLOB: the bytes as stored (text is UTF-8 in the quiz database).
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            const int size = sqlite3_column_bytes(statement, column);
            return std::string(bytes != nullptr ? bytes : "", static_cast<std::size_t>(size));
        }
    }
}

}  // namespace

SQLiteDatabase::SQLiteDatabase(std::filesystem::path path, bool debug)
    : filePath(std::move(path)), debug(debug) {}

DataTable SQLiteDatabase::ExecuteQuery(std::string_view sql) const {
    if (debug) {
        engine::Debug::Log(engine::Format("{0}: query: {1}", LOGGER, sql));
    }
    const detail::ConnectionHandle connection = Open(filePath);
    const detail::StatementHandle statement = Prepare(connection.get(), sql);
    DataTable table;
    const int columnCount = sqlite3_column_count(statement.get());
    for (int c = 0; c < columnCount; ++c) {
        const char* name = sqlite3_column_name(statement.get(), c);
        table.columns.emplace_back(name != nullptr ? name : "");
    }
    const auto columns = std::make_shared<const DataRow::ColumnNames>(table.columns);
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::vector<DataRow::Value> values;
        values.reserve(static_cast<std::size_t>(columnCount));
        for (int c = 0; c < columnCount; ++c) {
            values.push_back(ReadColumn(statement.get(), c));
        }
        table.rows.emplace_back(columns, std::move(values));
    }
    if (stepped != SQLITE_DONE) {
        Fail(SqliteException::NOT_EXECUTED, connection.get(), std::string(sql));
    }
    return table;
}

void SQLiteDatabase::ExecuteNonQuery(std::string_view sql) const {
    if (debug) {
        engine::Debug::Log(engine::Format("{0}: statement: {1}", LOGGER, sql));
    }
    const detail::ConnectionHandle connection = Open(filePath);
    const detail::StatementHandle statement = Prepare(connection.get(), sql);
    if (sqlite3_step(statement.get()) != SQLITE_DONE) {
        Fail(SqliteException::NOT_EXECUTED, connection.get(), std::string(sql));
    }
}

}  // namespace SQLiter
