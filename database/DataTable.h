#pragma once
// The rows a query returned, in the order SQLite stepped them. A query without result rows
// still gives a table, with its column names and no rows.

#include <vector>

#include "database/DataRow.h"

namespace SQLiter {

struct DataTable {
    DataRow::ColumnNames columns;
    std::vector<DataRow> rows;
};

}  // namespace SQLiter
