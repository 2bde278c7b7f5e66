#pragma once
// One analytics event as the log keeps it: a name, its parameters (a text or a 32-bit integer
// each, in the order given) and the moment it was logged (UTC, "2024-01-31T23:59:59.123Z").

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::sdk {

using AnalyticsValue = std::variant<std::string, std::int32_t>;

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, AnalyticsValue>> parameters;
    std::string time;

    bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace engine::sdk
