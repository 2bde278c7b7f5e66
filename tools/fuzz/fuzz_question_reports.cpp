#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/reports/QuestionReportFile.h"
#include "tools/fuzz/FuzzFolder.h"

namespace {

using Kestrova::QuestionReportFile;

Kestrova::Dialogs::QuestionReport NewReport() {
    Kestrova::Dialogs::QuestionReport report;
    report.asked = {3, "Hypatia"};
    report.kind = Kestrova::KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT;
    report.shown = {{3, "Hypatia"}, {5, "孔子"}};
    report.language = "pl";
    return report;
}

}  // namespace

// A question-reports file found in the data folder, whatever its bytes. Read first: every
// report read back writes the same line again; a file set aside keeps the bytes as found; after
// the read the file reads back the same reports with nothing more to mend, and a new report
// goes after them. Reported to first (appending reads only the file's end): the new report
// reads back whole, as the last one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path path = fuzz::EmptyScratchFolder() / QuestionReportFile::FILE_NAME;
    std::ofstream(path, std::ios::binary) << bytes;
    QuestionReportFile reported(path);
    if (!reported.Append(NewReport())) {
        __builtin_trap();
    }
    const std::vector<QuestionReportFile::Entry> kept = reported.Load();
    if (kept.empty() || kept.back().report != NewReport()) {
        __builtin_trap();
    }

    const std::filesystem::path& folder = fuzz::EmptyScratchFolder();
    std::ofstream(path, std::ios::binary) << bytes;

    QuestionReportFile file(path);
    const std::vector<QuestionReportFile::Entry> entries = file.Load();
    for (const auto& entry : entries) {
        std::string error;
        const auto again =
            QuestionReportFile::ParseLine(QuestionReportFile::FormatLine(entry), error);
        if (!again || *again != entry) {
            __builtin_trap();
        }
    }
    const auto aside = fuzz::DamagedFiles(folder);
    if (aside.size() > 1 || (aside.size() == 1 && fuzz::ReadBytes(aside[0]) != bytes)) {
        __builtin_trap();
    }
    if (file.Load() != entries || fuzz::DamagedFiles(folder).size() != aside.size()) {
        __builtin_trap();
    }
    if (!file.Append(NewReport())) {
        __builtin_trap();
    }
    const std::vector<QuestionReportFile::Entry> after = file.Load();
    if (after.size() != entries.size() + 1 || after.back().report != NewReport() ||
        fuzz::DamagedFiles(folder).size() != aside.size()) {
        __builtin_trap();
    }
    return 0;
}
