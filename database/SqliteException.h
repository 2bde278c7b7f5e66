#pragma once
// The one exception type of the game: raised by the SQLite access layer when the database file
// cannot be opened or a statement cannot be run. Built from its message alone; callers that
// must not fail (worker threads, start-up) catch it, log what() and fall back.

#include <stdexcept>
#include <string>
#include <string_view>

namespace SQLiter {

class SqliteException : public std::runtime_error {
public:
    static constexpr std::string_view NOT_OPEN = "SQLite database is not open.";
    static constexpr std::string_view NOT_EXECUTED = "Could not execute SQL statement.";

    explicit SqliteException(const std::string& message);
};

}  // namespace SQLiter
