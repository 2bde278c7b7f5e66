#pragma once

#include <string_view>

namespace engine {

// Severity of a log line.
enum class LogLevel { Info, Warning, Error };

// "Info", "Warning", "Error" (also what Format prints for a LogLevel).
std::string_view ToString(LogLevel level);

}  // namespace engine
