#pragma once
// Our stand-in for the analytics SDK: every event is appended as one line to "analytics.jsonl"
// in the data folder (format: AnalyticsLine) and flushed at once, so a crash loses at most the
// line being written. An event costs the same whatever the log's size: it is appended without
// reading the log. When the log is first opened, its end (the last TAIL_CHECK_BYTES, where a
// crash leaves its trace) is checked: one that does not read back line by line (a cut line,
// text that is not ours) is set aside as "analytics.jsonl.damaged-<time>" with an error line,
// and the log starts afresh. A log that reached MAX_LOG_BYTES moves to "analytics.1.jsonl"
// (replacing the one there) with an info line, and a new one starts. The events go on either
// way. A file that cannot be written drops the event with an error line. Main thread only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/sdk/AnalyticsEvent.h"

namespace engine::sdk {

class Analytics {
public:
    static constexpr std::string_view LOG_FILE_NAME = "analytics.jsonl";
    static constexpr std::string_view PREVIOUS_LOG_FILE_NAME = "analytics.1.jsonl";
    // About 180,000 events: decades of play at a few events a game.
    static constexpr std::uintmax_t MAX_LOG_BYTES = 16u << 20;
    static constexpr std::size_t TAIL_CHECK_BYTES = 64u << 10;

    static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
    static void LogEvent(std::string_view name, std::string_view parameter, std::int32_t value);

    // The log of the data folder in force (a changed data folder gets its own log).
    static std::filesystem::path LogFile();
    // Every event of a log file, in order; a line that does not read back is left out with a
    // warning.
    static std::vector<AnalyticsEvent> ReadLog(const std::filesystem::path& file);
    // Closes the log; the next event opens (and checks) it again.
    static void Close();
};

}  // namespace engine::sdk
