#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/AnalyticsLine.h"
#include "tools/fuzz/FuzzFolder.h"

using engine::sdk::Analytics;
using engine::sdk::AnalyticsLine;

// An analytics log found in the data folder, whatever its bytes: every event read back writes
// the same event again; the next event is appended after a log whose every line reads back,
// or the log is set aside byte for byte and a new one holds just that event.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = fuzz::EmptyScratchFolder();
    engine::Application::SetDataFolder(folder);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path log = Analytics::LogFile();
    std::ofstream(log, std::ios::binary) << bytes;

    const auto events = Analytics::ReadLog(log);
    for (const auto& event : events) {
        std::string error;
        const auto again = AnalyticsLine::Parse(AnalyticsLine::Format(event), error);
        if (!again || *again != event) {
            __builtin_trap();
        }
    }

    Analytics::Close();
    Analytics::LogEvent("fuzz", "p", 1);
    Analytics::Close();
    const std::string after = fuzz::ReadBytes(log);
    const auto aside = fuzz::DamagedFiles(folder);
    if (!aside.empty()) {
        if (aside.size() != 1 || fuzz::ReadBytes(aside[0]) != bytes ||
            Analytics::ReadLog(log).size() != 1) {
            __builtin_trap();
        }
        return 0;
    }
    // Kept: it held whole lines only, each one read back, and the event went after them.
    const auto lineBreaks = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    if (!after.starts_with(bytes) || events.size() != lineBreaks ||
        Analytics::ReadLog(log).size() != events.size() + 1) {
        __builtin_trap();
    }
    return 0;
}
