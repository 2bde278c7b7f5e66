#pragma once

#include <chrono>
#include <string>

namespace engine::sdk::detail {

// "2024-01-31T23:59:59.123Z": the moment in UTC, to the millisecond.
std::string UtcTimestamp(std::chrono::system_clock::time_point moment);

}  // namespace engine::sdk::detail
