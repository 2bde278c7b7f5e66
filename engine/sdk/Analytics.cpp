/*
 * Events are turned into lines and appended to a log that stays open between calls. Both LogEvent
 * overloads build an event and hand it to Append, which stamps the time, gets the file from
 * FileFor and writes the line. FileFor reuses the handle held in Log while it still fits the path;
 * otherwise it checks the existing file, has a damaged one set aside and opens it anew. ReadLog
 * works apart from that handle and reads whatever file it is given.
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

// The open file and the path it was opened for; FileFor compares that path to notice a changed
// data folder.
struct OpenLog {
    std::filesystem::path path;
    std::unique_ptr<std::FILE, FileCloser> file;
};

OpenLog& Log() {
    static OpenLog log;
    return log;
}

// Why the log at `path` cannot be appended to as it is; empty when it can (or is missing).
std::string DamageOf(const std::filesystem::path& path) {
    std::error_code statusError;
    // An error while checking also yields false here, so it counts as a missing file.
    if (!std::filesystem::exists(path, statusError)) {
        return {};
    }
    std::string error;
    const std::optional<std::string> bytes = engine::detail::ReadWholeFile(path, error);
    if (!bytes) {
        return "it cannot be read: " + error;
    }
    std::string_view rest = *bytes;
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        const std::size_t end = rest.find('\n');
        // Append ends each line with a newline, so a last line without one was cut while being
        // written. An empty file never enters the loop and passes.
        if (end == std::string_view::npos) {
            return Format("line {0} is cut off", lineNumber);
        }
        if (!AnalyticsLine::Parse(rest.substr(0, end), error)) {
            return Format("line {0}: {1}", lineNumber, error);
        }
        rest.remove_prefix(end + 1);
    }
    return {};
}

std::FILE* FileFor(const std::filesystem::path& path) {
    OpenLog& log = Log();
    std::error_code statusError;
    // The file is looked up on disk too: if it was deleted meanwhile, the old handle could go on
    // writing to a file that no longer has a name.
    if (log.file && log.path == path && std::filesystem::exists(path, statusError)) {
        return log.file.get();
    }
    log.file.reset();
    log.path = path;
    if (const std::string damage = DamageOf(path); !damage.empty()) {
        detail::SetDamagedFileAside(OWNER, path, damage);
    }
    // Append mode creates a missing file and keeps the lines of an existing one. On failure the
    // handle stays null, so the next event goes through the check and the opening again.
    log.file.reset(std::fopen(path.c_str(), "a"));
    if (!log.file) {
        Debug::LogError(Format("{0}: cannot open \"{1}\" to append events", OWNER, path.string()));
    }
    return log.file.get();
}

void Append(AnalyticsEvent event) {
    event.time = detail::UtcTimestamp(std::chrono::system_clock::now());
    const std::filesystem::path path = Analytics::LogFile();
    std::FILE* file = FileFor(path);
    if (file == nullptr) {
        Debug::LogError(Format("{0}: event \"{1}\" dropped", OWNER, event.name));
        return;
    }
    // The newline goes out in the same write as the line, so its presence marks a complete record
    // for DamageOf.
    const std::string line = AnalyticsLine::Format(event) + "\n";
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fflush(file) != 0) {
        Debug::LogError(Format("{0}: event \"{1}\" could not be written to \"{2}\"", OWNER,
                               event.name, path.string()));
        Log().file.reset();  // opened again, and checked, with the next event
    }
}

}  // namespace

void Analytics::LogEvent(std::string_view name, std::string_view parameter,
                         std::string_view value) {
    Append({std::string(name), {{std::string(parameter), std::string(value)}}, {}});
}

// The integer stays a number in the variant and is written without quotes, so it reads back as an
// integer and not as a text.
void Analytics::LogEvent(std::string_view name, std::string_view parameter, std::int32_t value) {
    Append({std::string(name), {{std::string(parameter), value}}, {}});
}

// Worked out afresh for each event, which is how a changed data folder takes effect without a call
// to Close.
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
        // Without a newline, end is npos and substr takes all that is left, so an unfinished last
        // line is tried as well.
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

// Calling it with no log open does nothing, as both members are then empty already.
void Analytics::Close() {
    Log().file.reset();
    Log().path.clear();
}

}  // namespace engine::sdk
