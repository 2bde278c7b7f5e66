#pragma once
// Direct SQL on a database file, outside the code under test: arranging a case and checking
// what was written.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

using SqlRows = std::vector<std::vector<std::string>>;

// Runs every statement of sql; the SQLite error text, or empty on success.
std::string ExecuteSql(const std::filesystem::path& database, const std::string& sql);

// Every row of a query, read-only, each column as text (NULL as "NULL"); empty when the file
// cannot be opened or the query cannot be prepared.
SqlRows QueryRows(const std::filesystem::path& database, const std::string& sql);

// The game's query of every active person with portrait, page and licence, for the language
// columns name_<suffix> and site_<suffix>, exactly as the game builds it (trailing space).
std::string AllActivePeopleQuery(std::string_view suffix);

}  // namespace test_support
