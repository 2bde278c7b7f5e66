/*
 * Appends analytics events as lines of text to a log file in the data folder, and reads such a
 * file back into events. Both LogEvent overloads go through Append, which stamps the time, renders
 * the line and gets a stream with room for it from FileFor. The stream, its path and its byte
 * count sit in one shared OpenLog between events, so the file's end is checked on opening, not on
 * every write. ReadLog does not touch that state; Close clears it.
 */
#include "engine/sdk/Analytics.h"

#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/detail/FileIo.h"
#include "engine/sdk/AnalyticsLine.h"
#include "engine/sdk/detail/DamagedFile.h"
#include "engine/sdk/detail/UtcTime.h"

namespace engine::sdk {

namespace {

constexpr std::string_view OWNER = "Analytics";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct OpenLog {
    std::filesystem::path path;
    std::unique_ptr<std::FILE, FileCloser> file;
    std::uintmax_t bytes = 0;  // the file's size as this run wrote it
};

// Created at the first call and destroyed at normal program exit, which closes a log still open
// then.
OpenLog& Log() {
    static OpenLog log;
    return log;
}

// A file that is missing or whose size cannot be read counts as 0 bytes, so FileFor sees it as
// having full room.
std::uintmax_t SizeOf(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// Why the log at `path` cannot be appended to as it is; empty when it can (or is missing).
// Only its end is read: a crash cuts the last line, and a log is appended to, never rewritten.
std::string DamageOf(const std::filesystem::path& path) {
    std::error_code statusError;
    if (!std::filesystem::exists(path, statusError)) {
        return {};
    }
    std::string error;
    const std::optional<engine::detail::FileTail> tail =
        engine::detail::ReadFileTail(path, Analytics::TAIL_CHECK_BYTES, error);
    if (!tail) {
        return "it cannot be read: " + error;
    }
    std::string_view rest = tail->bytes;
    for (std::uintmax_t lineStart = tail->Skipped(); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            return Format("the line at byte {0} is cut off", lineStart);
        }
        if (!AnalyticsLine::Parse(rest.substr(0, end), error)) {
            return Format("the line at byte {0}: {1}", lineStart, error);
        }
        rest.remove_prefix(end + 1);
        // Keeps the reported offset relative to the whole file: with 1000 bytes skipped and a
        // first line of 80, the next line starts at byte 1081.
        lineStart += end + 1;
    }
    return {};
}

// Moves a full log out of the way, replacing the previous one; the events go on in a new log.
void MoveFullLogAside(const std::filesystem::path& path, std::uintmax_t size) {
    const std::filesystem::path previous = path.parent_path() / Analytics::PREVIOUS_LOG_FILE_NAME;
    std::error_code error;
    std::filesystem::rename(path, previous, error);
    // The caller appends to the same path either way, so after a failed move the log grows past
    // the limit and the next event tries the move again.
    if (error) {
        Debug::LogError(
            Format("{0}: \"{1}\" reached {2} bytes but cannot be moved to \"{3}\" "
                   "({4}); the events go on in it",
                   OWNER, path.string(), size, previous.string(), error.message()));
        return;
    }
    Debug::Log(
        Format("{0}: \"{1}\" reached {2} bytes; it was moved to \"{3}\", replacing the "
               "older events there, and a new log starts",
               OWNER, path.string(), size, previous.string()));
}

// The open log for an event of `lineBytes`, opened (checked, or moved aside when full) as
// needed; null when it cannot be opened.
std::FILE* FileFor(const std::filesystem::path& path, std::size_t lineBytes) {
    OpenLog& log = Log();
    std::error_code statusError;
    // An open stream alone is not enough: a log deleted meanwhile would on POSIX keep taking
    // writes that no path leads to, so a vanished file is opened anew.
    const bool isOpen = log.file && log.path == path && std::filesystem::exists(path, statusError);
    // A line may fill the log exactly: with 16,777,126 bytes written, one of 90 reaches 16,777,216
    // and stays, one of 91 does not.
    if (isOpen && log.bytes + lineBytes <= Analytics::MAX_LOG_BYTES) {
        return log.file.get();
    }
    log.file.reset();
    log.path = path;
    // The size is read from disk again, since the count may belong to another path. A full log is
    // moved without a check of its end, and a log this run already had open skips the check too.
    if (const std::uintmax_t size = SizeOf(path); size + lineBytes > Analytics::MAX_LOG_BYTES) {
        MoveFullLogAside(path, size);
    } else if (const std::string damage = isOpen ? std::string() : DamageOf(path);
               !damage.empty()) {
        detail::SetDamagedFileAside(OWNER, path, damage);
    }
    log.file.reset(std::fopen(path.c_str(), "a"));
    if (!log.file) {
        Debug::LogError(Format("{0}: cannot open \"{1}\" to append events", OWNER, path.string()));
    }
    log.bytes = SizeOf(path);
    return log.file.get();
}

void Append(AnalyticsEvent event) {
    event.time = detail::UtcTimestamp(std::chrono::system_clock::now());
    const std::filesystem::path path = Analytics::LogFile();
    const std::string line = AnalyticsLine::Format(event) + "\n";
    std::FILE* file = FileFor(path, line.size());
    if (file == nullptr) {
        Debug::LogError(Format("{0}: event \"{1}\" dropped", OWNER, event.name));
        return;
    }
    // fwrite may only fill the stream's buffer, so a full disk can show up first in fflush; both
    // must succeed before the bytes are counted.
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fflush(file) != 0) {
        Debug::LogError(Format("{0}: event \"{1}\" could not be written to \"{2}\"", OWNER,
                               event.name, path.string()));
        Log().file.reset();  // opened again, and checked, with the next event
        return;
    }
    Log().bytes += line.size();
}

}  // namespace

void Analytics::LogEvent(std::string_view name, std::string_view parameter,
                         std::string_view value) {
    Append({std::string(name), {{std::string(parameter), std::string(value)}}, {}});
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, std::int32_t value) {
    Append({std::string(name), {{std::string(parameter), value}}, {}});
}

std::filesystem::path Analytics::LogFile() {
    return Application::dataFolder() / LOG_FILE_NAME;
}

std::vector<AnalyticsEvent> Analytics::ReadLog(const std::filesystem::path& file) {
    std::vector<AnalyticsEvent> events;
    std::string error;
    const std::optional<std::string> bytes = engine::detail::ReadWholeFile(file, error);
    if (!bytes) {
        Debug::LogWarning(Format("{0}: cannot read \"{1}\": {2}", OWNER, file.string(), error));
        return events;
    }
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        // Without a closing line break, find gives npos and substr takes the whole rest, so a last
        // line that parses still counts, although DamageOf would call it cut off.
        const std::string_view line = rest.substr(0, end);
        if (auto event = AnalyticsLine::Parse(line, error)) {
            events.push_back(std::move(*event));
        } else {
            Debug::LogWarning(
                Format("{0}: a line of \"{1}\" left out: {2}", OWNER, file.string(), error));
        }
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return events;
}

void Analytics::Close() {
    Log().file.reset();
    Log().path.clear();
    Log().bytes = 0;
}

}  // namespace engine::sdk
