#pragma once
// One result row of the access layer, read by column name. Integers come back as 32-bit signed
// values, texts as strings and NULL as an absent value; asking for a column the row does not
// have, or for the wrong kind of value, also gives an absent value.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace SQLiter {

class DataRow {
public:
    // A column value as SQLite stored it; a BLOB is kept as its bytes in a string.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using ColumnNames = std::vector<std::string>;

    DataRow(std::shared_ptr<const ColumnNames> columns, std::vector<Value> values);

    // The integer in that column; absent for NULL, a text, or a value outside 32 bits.
    std::optional<std::int32_t> GetInt(std::string_view column) const;
    // The text in that column (a number is not turned into text); absent for NULL.
    std::optional<std::string> GetText(std::string_view column) const;
    bool IsNull(std::string_view column) const;

private:
    const Value* Find(std::string_view column) const;

    std::shared_ptr<const ColumnNames> columns;
    std::vector<Value> values;
};

}  // namespace SQLiter
