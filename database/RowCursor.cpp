/*
 * Finds result columns by name and reads single values of the current row, checking position and
 * stored type first so that SQLite never converts a value.
 */
#include "database/RowCursor.h"

#include <limits>

namespace SQLiter {

int RowCursor::Column(std::string_view name) const {
    const int count = sqlite3_column_count(statement);
    for (int c = 0; c < count; ++c) {
        const char* columnName = sqlite3_column_name(statement, c);
        // The first match wins when two columns share a name. The -1 for no match is turned into
        // an absent value by the getters.
        if (columnName != nullptr && name == columnName) {
            return c;
        }
    }
    return -1;
}

std::optional<std::int32_t> RowCursor::GetInt(int column) const {
    if (column < 0 || column >= sqlite3_column_count(statement) ||
        sqlite3_column_type(statement, column) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    const sqlite3_int64 number = sqlite3_column_int64(statement, column);
    // A number outside 32 bits is absent, not cut down: 2147483648 gives nothing, 2147483647 is
    // returned.
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
}

std::optional<std::string_view> RowCursor::GetText(int column) const {
    if (column < 0 || column >= sqlite3_column_count(statement)) {
        return std::nullopt;
    }
    const int type = sqlite3_column_type(statement, column);
    if (type != SQLITE_TEXT && type != SQLITE_BLOB) {
        return std::nullopt;
    }
    // SQLite gives a null pointer for a BLOB of length zero, hence the "" below: the result is a
    // present but empty text, distinct from NULL.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return std::string_view(bytes != nullptr ? bytes : "", static_cast<std::size_t>(size));
}

}  // namespace SQLiter
