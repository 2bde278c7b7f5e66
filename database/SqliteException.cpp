#include "database/SqliteException.h"

namespace SQLiter {

// The base class keeps the message that what() returns.
SqliteException::SqliteException(const std::string& message) : std::runtime_error(message) {}

}  // namespace SQLiter
