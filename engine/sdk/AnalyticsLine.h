#pragma once
// The analytics log's line format: one JSON object per line,
//   {"name":"levelUp","parameters":{"level":3},"time":"2024-01-31T23:59:59.123Z"}
// Texts are escaped as JSON requires (quote, backslash, control characters); bytes that are not
// UTF-8 are written as U+FFFD so that every line stays valid JSON.

#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/AnalyticsEvent.h"

namespace engine::sdk {

class AnalyticsLine {
public:
    // The line for the event, without the line break.
    static std::string Format(const AnalyticsEvent& event);
    // The event of one line (without its line break), or nullopt with the reason in `error`
    // when the line is not such an object (any other JSON, or not JSON at all).
    static std::optional<AnalyticsEvent> Parse(std::string_view line, std::string& error);
    // A JSON string literal, quotes included.
    static std::string Quote(std::string_view text);
};

}  // namespace engine::sdk
