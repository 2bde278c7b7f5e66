/*
 * Reads one result row by column name. Find turns the name into a position in the shared name
 * list, and the getters then check which kind of value stands there without converting between
 * kinds.
 */
#include "database/DataRow.h"

#include <limits>
#include <utility>

namespace SQLiter {

DataRow::DataRow(std::shared_ptr<const ColumnNames> columns, std::vector<Value> values)
    : columns(std::move(columns)), values(std::move(values)) {}

std::optional<std::int32_t> DataRow::GetInt(std::string_view column) const {
    const Value* value = Find(column);
    if (value == nullptr) {
        return std::nullopt;
    }
    const auto* number = std::get_if<std::int64_t>(value);
    // The range is checked on the 64-bit number before narrowing: 2147483648 gives an absent value
    // instead of a changed number.
    if (number == nullptr || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*number);
}

std::optional<std::string> DataRow::GetText(std::string_view column) const {
    const Value* value = Find(column);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const auto* text = std::get_if<std::string>(value)) {
        return *text;
    }
    return std::nullopt;
}

bool DataRow::IsNull(std::string_view column) const {
    const Value* value = Find(column);
    // A column the row lacks also counts as null.
    return value == nullptr || std::holds_alternative<std::monostate>(*value);
}

const DataRow::Value* DataRow::Find(std::string_view column) const {
    // Stops at the shorter list, so a name without a value is not found. Names match by exact
    // case, and the first of two equal names wins.
    for (std::size_t i = 0; i < columns->size() && i < values.size(); ++i) {
        if ((*columns)[i] == column) {
            return &values[i];
        }
    }
    return nullptr;
}

}  // namespace SQLiter
