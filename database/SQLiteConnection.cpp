/*
 * Wraps one SQLite connection: opens it or takes it from a pool of idle ones, prepares and steps
 * statements, and turns errors into a log line plus an SqliteException. The three ways to run a
 * statement all go through Prepare, and differ in what they do with rows: collect them, hand them
 * over one by one, or accept none. On destruction the connection goes back to its pool if that
 * still exists.
 */
#include "database/SQLiteConnection.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <utility>

#include "database/IdleConnections.h"
#include "database/SqliteException.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/detail/SqliteUri.h"

namespace SQLiter {

namespace {

constexpr std::string_view LOGGER = "SQLiter.SQLiteDatabase";
// In WAL mode the first connection to open and the last to close briefly lock the file
// alone; a request on another thread waits for that instead of failing at once.
constexpr int BUSY_TIMEOUT_MS = 5000;

// The exception carries just the fixed message; SQLite's own reason goes to the log alone. It is
// read here, before the throw unwinds and the connection may be closed. A null connection means
// SQLite could not even allocate one.
[[noreturn]] void Fail(std::string_view message, sqlite3* connection, std::string_view where) {
    const char* reason = connection != nullptr ? sqlite3_errmsg(connection) : "out of memory";
    engine::Debug::LogError(engine::Format("{0}: {1}: {2}", LOGGER, reason, where));
    throw SqliteException(std::string(message));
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
            // The size is asked for after the blob pointer, the order SQLite advises, and is
            // passed on explicitly so that zero bytes inside a value survive. An empty BLOB gives
            // a null pointer and size 0, hence an empty string.
            const int size = sqlite3_column_bytes(statement, column);
            return std::string(bytes != nullptr ? bytes : "", static_cast<std::size_t>(size));
        }
    }
}

}  // namespace

SQLiteConnection::SQLiteConnection(const std::filesystem::path& path, bool debug, bool readOnly)
    : debug(debug) {
    sqlite3* raw = nullptr;
    // A connection serves one request at a time, so it needs no lock of its own on each call.
    const int opened =
        readOnly
            ? sqlite3_open_v2(engine::detail::ImmutableSqliteUri(path).c_str(), &raw,
                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr)
            : sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                              nullptr);
    // Taken over before the result is checked: SQLite usually hands out a connection even when
    // opening fails, and it must be closed as well as asked for its error text.
    connection.reset(raw);
    if (opened != SQLITE_OK) {
        Fail(SqliteException::NOT_OPEN, connection.get(), path.string());
    }
    sqlite3_busy_timeout(connection.get(), BUSY_TIMEOUT_MS);
}

SQLiteConnection::SQLiteConnection(const std::shared_ptr<IdleConnections>& home,
                                   const std::filesystem::path& path, bool debug, bool readOnly)
    : connection(home->Take()), debug(debug), home(home) {
    if (!connection) {
        *this = SQLiteConnection(path, debug, readOnly);
        // The move assignment above also took over the temporary's empty home, so it is set again;
        // otherwise the destructor would not give the connection back.
        this->home = home;
    }
}

// The weak pointer does not keep the pool alive: once the pool is gone, the handle member closes
// the connection. A moved-from object has an empty home, so it gives nothing back.
SQLiteConnection::~SQLiteConnection() {
    if (const std::shared_ptr<IdleConnections> keeper = home.lock()) {
        keeper->Give(std::move(connection));
    }
}

DataTable SQLiteConnection::ExecuteQuery(std::string_view sql) const {
    if (debug) {
        engine::Debug::Log(engine::Format("{0}: query: {1}", LOGGER, sql));
    }
    const detail::StatementHandle statement = Prepare(sql);
    DataTable table;
    const int columnCount = sqlite3_column_count(statement.get());
    for (int c = 0; c < columnCount; ++c) {
        const char* name = sqlite3_column_name(statement.get(), c);
        table.columns.emplace_back(name != nullptr ? name : "");
    }
    // All rows share this one list of column names instead of each holding a copy.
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
    // The loop ends on SQLITE_DONE or on an error; after an error the rows read so far are dropped
    // with the exception.
    if (stepped != SQLITE_DONE) {
        Fail(SqliteException::NOT_EXECUTED, connection.get(), sql);
    }
    return table;
}

// Rows reach onRow before it is known whether the statement will finish, so a failure can follow
// rows already handed over. A caller that collects them has to discard them itself, as ReadTraits
// does by clearing its list.
void SQLiteConnection::ForEachRow(std::string_view sql,
                                  const std::function<void(const RowCursor&)>& onRow) const {
    if (debug) {
        engine::Debug::Log(engine::Format("{0}: query: {1}", LOGGER, sql));
    }
    const detail::StatementHandle statement = Prepare(sql);
    const RowCursor cursor(statement.get());
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(statement.get())) == SQLITE_ROW) {
        onRow(cursor);
    }
    if (stepped != SQLITE_DONE) {
        Fail(SqliteException::NOT_EXECUTED, connection.get(), sql);
    }
}

void SQLiteConnection::ExecuteNonQuery(std::string_view sql) const {
    if (debug) {
        engine::Debug::Log(engine::Format("{0}: statement: {1}", LOGGER, sql));
    }
    const detail::StatementHandle statement = Prepare(sql);
    // A single step has to finish the statement; one that yields a row returns SQLITE_ROW and
    // counts as failed.
    if (sqlite3_step(statement.get()) != SQLITE_DONE) {
        Fail(SqliteException::NOT_EXECUTED, connection.get(), sql);
    }
}

detail::StatementHandle SQLiteConnection::Prepare(std::string_view sql) const {
    sqlite3_stmt* raw = nullptr;
    // The length is passed because a string_view need not end in a zero byte. Only the first
    // statement of the text is compiled, and the null tail pointer means that whatever follows it
    // is ignored.
    const int prepared = sqlite3_prepare_v2(connection.get(), sql.data(),
                                            static_cast<int>(sql.size()), &raw, nullptr);
    detail::StatementHandle statement(raw);
    if (prepared != SQLITE_OK || statement == nullptr) {  // null: the text held no statement
        Fail(SqliteException::NOT_EXECUTED, connection.get(), sql);
    }
    return statement;
}

}  // namespace SQLiter
