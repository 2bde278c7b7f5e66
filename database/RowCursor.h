#pragma once
// The row a statement stands on, read in place: for reading many rows without copying each
// into a DataRow first. Read as DataRow reads: integers as 32-bit signed values, texts (and
// BLOBs) as their bytes, NULL, a missing column or the wrong kind of value as absent. Valid
// only while the row is the statement's current one.

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace SQLiter {

class RowCursor {
public:
    explicit RowCursor(sqlite3_stmt* statement) : statement(statement) {}

    // The position of the result column of that name; -1 when there is none.
    int Column(std::string_view name) const;

    std::optional<std::int32_t> GetInt(int column) const;
    // Valid until the next row.
    std::optional<std::string_view> GetText(int column) const;

    std::optional<std::int32_t> GetInt(std::string_view column) const {
        return GetInt(Column(column));
    }
    std::optional<std::string_view> GetText(std::string_view column) const {
        return GetText(Column(column));
    }

private:
    sqlite3_stmt* statement;
};

}  // namespace SQLiter
