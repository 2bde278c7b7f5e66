#pragma once
// The players' reports of wrong questions, kept in the data folder until the support mail takes
// them: one JSON object a line (the analytics line format, named "questionReport"), each
// appended with a single write and synced, so a kill mid-write cuts at most that one line.
//
//   {"name":"questionReport","parameters":{"person":12,"personName":"…","kind":
//    "CHOOSE_PERSON_BY_TEXT","answer":4,"answerName":"…","language":"de","shown1":12,
//    "shownName1":"…",…},"time":"2027-01-02T08:30:00.000Z"}
//
// Reading checks every line. A cut last line after at least one whole line (what a kill
// mid-write leaves) is dropped with a warning and the rest kept; a file without any line break
// is damaged. Any other line that does not read back makes the file damaged: it
// is set aside byte for byte as "<file>.damaged-<time>" with an error line, and the reports
// that did read back start the new file. Rewrites (dropping, clearing) are atomic.
// Main thread only.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogs/QuestionReport.h"

namespace Kestrova {

class QuestionReportFile {
public:
    static constexpr std::string_view FILE_NAME = "question_reports.jsonl";
    static constexpr std::string_view OWNER = "QuestionReports";

    struct Entry {
        Dialogs::QuestionReport report;
        std::string time;  // UTC, "2027-01-02T08:30:00.000Z"
        bool operator==(const Entry&) const = default;
    };

    explicit QuestionReportFile(std::filesystem::path file);
    // The file of the data folder in force.
    static QuestionReportFile OfDataFolder();

    // Adds the report, stamped now, after the ones kept; false (logged) when it could not be
    // written.
    bool Append(const Dialogs::QuestionReport& report);
    // The reports kept, oldest first, after the check above.
    std::vector<Entry> Load();
    // Drops the first `count` reports (the ones a mail took); false (logged) when the file could
    // not be rewritten, which keeps them all.
    bool RemoveFirst(std::size_t count);

    const std::filesystem::path& path() const { return file; }

    // One line of the file, without its line break, and back; nullopt when it is not a report.
    static std::string FormatLine(const Entry& entry);
    static std::optional<Entry> ParseLine(std::string_view line, std::string& error);

private:
    bool Rewrite(const std::vector<Entry>& entries);

    std::filesystem::path file;
};

}  // namespace Kestrova
