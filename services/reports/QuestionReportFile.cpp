/*
 * Keeps question reports in a text file, one analytics event a line, and turns each report into
 * such an event and back. Append and RemoveFirst both go through Load first, which parses the
 * lines and repairs the file where one is cut or unreadable. Adding touches only the end of the
 * file, while dropping and repairing replace it whole through Rewrite. FormatLine and ParseLine
 * must agree on parameter names and types, because a complete line that ParseLine refuses makes
 * Load treat the file as damaged. The object holds nothing but the path, so each call works from
 * what is on the disk.
 */
#include "services/reports/QuestionReportFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/DamagedFileName.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/StorageProblems.h"
#include "engine/platform/detail/FileDescriptor.h"
#include "engine/platform/detail/FileIo.h"
#include "engine/sdk/AnalyticsLine.h"
#include "engine/sdk/detail/DamagedFile.h"
#include "engine/sdk/detail/UtcTime.h"

namespace Kestrova {

namespace {

using engine::Debug;
using engine::Format;
using engine::sdk::AnalyticsEvent;
using engine::sdk::AnalyticsValue;
using Person = Dialogs::QuestionReport::Person;
using QuizType = KSVQuizEntry::QuizType;

constexpr std::string_view EVENT_NAME = "questionReport";
constexpr std::size_t MOST_SHOWN = 6;  // the largest board

// Typed look-up in an event's parameters. It only refers to the list, so the event must outlive
// it.
struct Parameters {
    const std::vector<std::pair<std::string, AnalyticsValue>>& list;

    // Searches in order; of two parameters with the same name the first counts.
    const AnalyticsValue* Find(std::string_view key) const {
        for (const auto& [name, value] : list) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }
    // The type of the receiving field picks the expected alternative. A value of another type is
    // refused, not converted, and leaves the field as it was.
    template <class T>
    bool Read(std::string_view key, T& out) const {
        const AnalyticsValue* value = Find(key);
        if (value == nullptr || !std::holds_alternative<T>(*value)) {
            return false;
        }
        out = std::get<T>(*value);
        return true;
    }
    bool ReadPerson(std::string_view idKey, std::string_view nameKey, Person& out) const {
        return Read(idKey, out.id) && Read(nameKey, out.name);
    }
};

// Compares with the same ToString that FormatLine writes with, so the two directions cannot drift
// apart. A new quiz type must be added to this list, or its lines come back as unknown and count
// as damage.
std::optional<QuizType> KindFromText(std::string_view text) {
    for (const QuizType kind : {QuizType::CHOOSE_PERSON_BY_TEXT, QuizType::CHOOSE_PERSON_BY_IMG}) {
        if (ToString(kind) == text) {
            return kind;
        }
    }
    return std::nullopt;
}

void AddPerson(AnalyticsEvent& event, std::string idKey, std::string nameKey,
               const Person& person) {
    event.parameters.emplace_back(std::move(idKey), person.id);
    event.parameters.emplace_back(std::move(nameKey), person.name);
}

std::string Lines(const std::vector<QuestionReportFile::Entry>& entries) {
    std::string text;
    for (const QuestionReportFile::Entry& entry : entries) {
        text += QuestionReportFile::FormatLine(entry);
        text += '\n';
    }
    return text;
}

// Writes all of `data` at the file's end through one descriptor opened for appending, then
// syncs; a kill leaves at most a cut last line.
bool AppendAndSync(const std::filesystem::path& path, std::string_view data, std::string& error) {
    engine::detail::FileDescriptor fd(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (!fd.IsOpen()) {
        engine::ReportStorageError(errno);
        error = std::strerror(errno);
        return false;
    }
    // A write may take fewer bytes than asked: if 100 of 300 go out, the prefix is removed and the
    // next round sends the other 200, again at the file's end.
    while (!data.empty()) {
        const ssize_t written = ::write(fd.get(), data.data(), data.size());
        // Interrupted by a signal before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            engine::ReportStorageError(errno);
            error = std::strerror(errno);
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    // A write can succeed in memory and fail only on its way to the disk, so the report counts as
    // kept only once both the sync and the close have succeeded.
    if (::fsync(fd.get()) != 0 || !fd.Close()) {
        engine::ReportStorageError(errno);
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

QuestionReportFile::QuestionReportFile(std::filesystem::path file) : file(std::move(file)) {}

QuestionReportFile QuestionReportFile::OfDataFolder() {
    return QuestionReportFile(engine::Application::dataFolder() / FILE_NAME);
}

std::string QuestionReportFile::FormatLine(const Entry& entry) {
    const Dialogs::QuestionReport& report = entry.report;
    AnalyticsEvent event;
    event.name = std::string(EVENT_NAME);
    event.time = entry.time;
    AddPerson(event, "person", "personName", report.asked);
    event.parameters.emplace_back("kind", std::string(ToString(report.kind)));
    AddPerson(event, "answer", "answerName", report.answered);
    event.parameters.emplace_back("language", report.language);
    // The persons on the board are numbered from 1 without gaps, as ParseLine expects: shown1 with
    // shownName1, then shown2 with shownName2.
    for (std::size_t i = 0; i < report.shown.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        AddPerson(event, "shown" + n, "shownName" + n, report.shown[i]);
    }
    return engine::sdk::AnalyticsLine::Format(event);
}

std::optional<QuestionReportFile::Entry> QuestionReportFile::ParseLine(std::string_view line,
                                                                       std::string& error) {
    const std::optional<AnalyticsEvent> event = engine::sdk::AnalyticsLine::Parse(line, error);
    if (!event) {
        return std::nullopt;
    }
    // A well-formed analytics line with another name is refused as well, so other events cannot be
    // mixed into this file.
    if (event->name != EVENT_NAME) {
        error = Format("\"{0}\" is not a report", event->name);
        return std::nullopt;
    }
    const Parameters parameters{event->parameters};
    Entry entry;
    entry.time = event->time;
    Dialogs::QuestionReport& report = entry.report;
    std::string kind;
    // These fields are required, and one missing or mistyped rejects the whole line; the shown
    // persons below are optional.
    if (!parameters.ReadPerson("person", "personName", report.asked) ||
        !parameters.ReadPerson("answer", "answerName", report.answered) ||
        !parameters.Read("kind", kind) || !parameters.Read("language", report.language)) {
        error = "a field of the report is missing or of the wrong kind";
        return std::nullopt;
    }
    const std::optional<QuizType> quizType = KindFromText(kind);
    if (!quizType) {
        error = Format("unknown question kind \"{0}\"", kind);
        return std::nullopt;
    }
    report.kind = *quizType;
    // The first number without a complete pair ends the list without an error: shown1, shown2 and
    // shown4 give two persons, and a report with none is still valid.
    for (std::size_t i = 1; i <= MOST_SHOWN; ++i) {
        const std::string n = std::to_string(i);
        Person person;
        if (!parameters.ReadPerson("shown" + n, "shownName" + n, person)) {
            break;
        }
        report.shown.push_back(std::move(person));
    }
    return entry;
}

bool QuestionReportFile::Append(const Dialogs::QuestionReport& report) {
    // The check first: a cut last line must go before a new line is put after it.
    Load();
    Entry entry{report, engine::sdk::detail::UtcTimestamp(std::chrono::system_clock::now())};
    std::string error;
    // Text and line break go out as one block. The line break is what tells Load that the line is
    // complete.
    if (!AppendAndSync(file, FormatLine(entry) + "\n", error)) {
        Debug::LogError(Format("{0}: the report could not be written to \"{1}\": {2}", OWNER,
                               file.string(), error));
        return false;
    }
    return true;
}

std::vector<QuestionReportFile::Entry> QuestionReportFile::Load() {
    std::vector<Entry> entries;
    std::error_code statusError;
    // A missing file simply means no reports. The error code overload keeps a failed status check
    // from throwing.
    if (!engine::MoveAsideWhenInTheWay(OWNER, file) ||
        !std::filesystem::exists(file, statusError)) {
        return entries;
    }
    std::string error;
    const std::optional<std::string> bytes = engine::detail::ReadWholeFile(file, error);
    if (!bytes) {
        // Unreadable is not damaged: it stays as it is for a later try.
        Debug::LogError(Format("{0}: \"{1}\" cannot be read: {2}", OWNER, file.string(), error));
        return entries;
    }
    std::string damage;
    bool cut = false;
    std::string_view rest = *bytes;
    // Takes one line a round, up to its line break. Bytes left without one are the cut tail, which
    // is never parsed, even if it happens to be complete JSON.
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            cut = true;
            break;
        }
        if (std::optional<Entry> entry = ParseLine(rest.substr(0, end), error)) {
            entries.push_back(std::move(*entry));
        } else if (damage.empty()) {
            damage = Format("line {0}: {1}", lineNumber, error);
        }
        rest.remove_prefix(end + 1);
    }
    // A kill cuts only a line written after whole ones; bytes without any line break are not
    // a report file at all.
    if (cut && damage.empty() && rest.size() == bytes->size()) {
        // The rest is as long as the whole file only if no line was taken off: "abc" alone is
        // damage, while a good line followed by "abc" is just a cut tail.
        damage = "no line of it ends";
    }
    if (!damage.empty()) {
        // The new file is written only after the old one was set aside, so the damaged bytes are
        // not overwritten. With no readable report no new file is made here; the next Append
        // creates it.
        if (engine::sdk::detail::SetDamagedFileAside(OWNER, file, damage) && !entries.empty()) {
            Rewrite(entries);
            Debug::Log(Format("{0}: {1} readable reports were kept", OWNER, entries.size()));
        }
    } else if (cut) {
        Debug::LogWarning(
            Format("{0}: the last report of \"{1}\" was cut off while it was "
                   "written; it is dropped",
                   OWNER, file.string()));
        // Takes the cut tail off the disk too, so that a line appended next does not run on from
        // it and become unreadable.
        Rewrite(entries);
    }
    return entries;
}

// Counts from the oldest report, in the order Load returns them, so a caller passes the number it
// took from the front of that list.
bool QuestionReportFile::RemoveFirst(std::size_t count) {
    std::vector<Entry> entries = Load();
    if (count == 0) {
        return true;
    }
    // A count beyond the end is held to the size: 5 of 3 reports drops all 3 and leaves an empty
    // file, which Load reads as no reports.
    entries.erase(entries.begin(),
                  entries.begin() + static_cast<std::ptrdiff_t>(std::min(count, entries.size())));
    return Rewrite(entries);
}

// Replaces the whole file with the given entries, so they must be the complete list to keep, not
// only the changed ones.
bool QuestionReportFile::Rewrite(const std::vector<Entry>& entries) {
    std::string error;
    if (!engine::detail::WriteFileAtomically(file, Lines(entries), error)) {
        Debug::LogError(
            Format("{0}: \"{1}\" could not be rewritten: {2}", OWNER, file.string(), error));
        return false;
    }
    return true;
}

}  // namespace Kestrova
