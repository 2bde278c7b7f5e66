#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/platform/LogLevel.h"

namespace engine {

// The engine's log: info, warning and error lines go to stderr and, once SetLogFile was
// called, are appended to that file too. Every function is thread-safe; lines never interleave.
// A sink (tests) replaces the stderr output while it is installed; the file still gets the lines.
class Debug {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Appends to `path` (created when missing); an empty path closes the file. Returns false
    // (and logs to stderr) when the file cannot be opened.
    static bool SetLogFile(const std::filesystem::path& path);
    // A fresh log at `path` for this run: the previous run's file there becomes
    // "<name>.1<extension>" (replacing an older one), so the folder keeps two logs at most.
    // A file that cannot be moved is logged and appended to instead.
    static bool StartLogFile(const std::filesystem::path& path);
    // "kestrova.1.log" for "kestrova.log".
    static std::filesystem::path PreviousLogFile(const std::filesystem::path& path);

    // The sink is called under the log's lock, so it needs no lock of its own but must not log.
    static void SetSink(Sink sink);
    static void ResetSink();
};

}  // namespace engine
