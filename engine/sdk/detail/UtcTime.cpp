/*
 * Builds a UTC timestamp in two parts, since strftime has no field for milliseconds.
 */
#include "engine/sdk/detail/UtcTime.h"

#include <cstdio>
#include <ctime>

namespace engine::sdk::detail {

std::string UtcTimestamp(std::chrono::system_clock::time_point moment) {
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    // For example, 1706745599123 milliseconds split into 1706745599 seconds, which is
    // 2024-01-31T23:59:59, and a remainder of 123.
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char fraction[8];
    // Padded to three digits, so 7 milliseconds become ".007Z".
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(millis % 1000));
    return std::string(text, length) + fraction;
}

}  // namespace engine::sdk::detail
