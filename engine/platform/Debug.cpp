/*
 * Funnels log lines through Write, which holds one mutex while it sends the line to the sink or
 * stderr and then to the log file, if one is open. The file and the sink are swapped under the
 * same mutex, so a change never falls in the middle of a line. StartLogFile must move the old log
 * aside before it calls SetLogFile, because opening appends.
 */
#include "engine/platform/Debug.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    Debug::Sink sink;
};

LogState& State() {
    static LogState state;
    return state;
}

struct LevelNames {
    std::string_view name;  // ToString, Format
    std::string_view tag;   // the log line
};

// In LogLevel order.
constexpr std::array<LevelNames, 3> LEVEL_NAMES{{
    {"Info", "INFO"},
    {"Warning", "WARNING"},
    {"Error", "ERROR"},
}};

const LevelNames& NamesOf(LogLevel level) {
    // A value cast from outside the enumeration gets the Info names instead of reading past the
    // table; a negative one wraps to a huge index and is caught too.
    const auto index = static_cast<std::size_t>(level);
    return index < LEVEL_NAMES.size() ? LEVEL_NAMES[index] : LEVEL_NAMES.front();
}

// Local wall-clock time with milliseconds, for the log file only.
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part within the current second: 1700000000123 ms since the epoch gives
    // 123.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    // Fills our own struct; the shared buffer of plain localtime could be overwritten by another
    // thread.
    localtime_r(&seconds, &local);
    char text[80];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-01.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return text;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    return NamesOf(level).name;
}

void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Debug::Write(LogLevel level, std::string_view message) {
    const std::string_view tag = NamesOf(level).tag;
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.sink) {
        state.sink(level, message);
    } else {
        // The lengths are passed because a string_view need not end in a null character.
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(tag.size()), tag.data(),
                     static_cast<int>(message.size()), message.data());
    }
    if (state.file.is_open()) {
        // Flushed per line so the file is complete up to a crash.
        state.file << Timestamp() << ' ' << tag << ": " << message << std::endl;
    }
}

bool Debug::SetLogFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Needed before open(), which fails on a stream that is already open. Closing when no file is
    // open does no harm: a later successful open() clears the error state.
    state.file.close();
    if (path.empty()) {
        return true;
    }
    state.file.open(path, std::ios::app | std::ios::binary);
    if (!state.file.is_open()) {
        // Printed directly, since LogError would lock the mutex already held here.
        std::fprintf(stderr, "ERROR: Debug: cannot open the log file '%s'\n", path.c_str());
        return false;
    }
    return true;
}

bool Debug::StartLogFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        // If this path is the log open now, lines written before SetLogFile reopens it follow the
        // open stream into the renamed file.
        std::filesystem::rename(path, PreviousLogFile(path), error);
        if (error) {
            std::fprintf(stderr, "WARNING: Debug: cannot keep the previous log '%s': %s\n",
                         path.c_str(), error.message().c_str());
        }
    }
    return SetLogFile(path);
}

std::filesystem::path Debug::PreviousLogFile(const std::filesystem::path& path) {
    std::filesystem::path previous = path;
    // Only the last extension counts: "run.a.log" becomes "run.a.1.log", and plain "log" becomes
    // "log.1".
    previous.replace_filename(path.stem().string() + ".1" + path.extension().string());
    return previous;
}

void Debug::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

void Debug::ResetSink() {
    // A null function tests false in Write, which then prints to stderr again.
    SetSink(nullptr);
}

}  // namespace engine
