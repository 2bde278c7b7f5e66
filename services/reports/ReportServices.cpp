/*
 * Connects the question reports on disk with the game screen and the support mail. The installed
 * hook adds the language to a report and appends it to the file. For a mail, the file is loaded,
 * Compose decides how many of the first entries go, and a copy of those waits in the callback for
 * the answer. The file is read again at that point, because it may have changed in between.
 */
#include "services/reports/ReportServices.h"

#include <algorithm>
#include <cstddef>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "game/GameScreenHooks.h"
#include "localisation/LanguageManager.h"
#include "services/reports/QuestionReportFile.h"
#include "services/reports/ReportMail.h"

namespace Kestrova {

namespace {

using engine::Debug;
using engine::Format;

// Without a language manager, reports are marked "en".
std::string LanguageCode() {
    const LanguageManager* manager = LanguageManager::Instance();
    return manager != nullptr ? manager->currentCountryCode : std::string("en");
}

bool KeepReport(const Dialogs::QuestionReport& report) {
    Dialogs::QuestionReport withLanguage = report;
    withLanguage.language = LanguageCode();
    return QuestionReportFile::OfDataFolder().Append(withLanguage);
}

// The mail program's answer to a mail that carried `carried`, the first reports kept then.
void MailAnswered(const std::vector<QuestionReportFile::Entry>& carried, bool handedOn) {
    QuestionReportFile file = QuestionReportFile::OfDataFolder();
    if (!handedOn) {
        if (!carried.empty()) {
            Debug::LogWarning(Format("{0}: the mail was not handed on; its {1} reports are kept",
                                     QuestionReportFile::OWNER, carried.size()));
        }
        return;
    }
    if (carried.empty()) {
        return;
    }
    const std::vector<QuestionReportFile::Entry> kept = file.Load();
    // The size test comes first: std::equal reads as many entries from kept as carried has.
    // Reports appended since then do not matter, as only the start is compared.
    if (kept.size() < carried.size() || !std::equal(carried.begin(), carried.end(), kept.begin())) {
        return;  // an earlier mail of the same reports cleared them
    }
    if (file.RemoveFirst(carried.size())) {
        Debug::Log(Format("{0}: {1} reports went with the mail, {2} are kept for the next one",
                          QuestionReportFile::OWNER, carried.size(), kept.size() - carried.size()));
    }
}

}  // namespace

void InstallReportServices() {
    GameScreenHooks::Current().reportQuestion = KeepReport;
}

void RemoveReportServices() {
    GameScreenHooks::Current().reportQuestion = nullptr;
}

void OpenMailWithReports(
    const std::function<void(std::string_view message, MailHandedOn handedOn)>& open) {
    const std::vector<QuestionReportFile::Entry> entries =
        QuestionReportFile::OfDataFolder().Load();
    const ReportMail mail = ReportMail::Compose(entries);
    // included is at most the number of entries, so the range stays inside the vector.
    std::vector<QuestionReportFile::Entry> carried(
        entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(mail.included));
    // The callback owns its entries, since the answer may come after this function has returned.
    // The message is a view into the local mail, valid only until then; `open` must copy it to use
    // it later.
    open(mail.text,
         [carried = std::move(carried)](bool handedOn) { MailAnswered(carried, handedOn); });
}

}  // namespace Kestrova
