#include "services/reports/ReportServices.h"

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

std::string LanguageCode() {
    const LanguageManager* manager = LanguageManager::Instance();
    return manager != nullptr ? manager->currentCountryCode : std::string("en");
}

bool KeepReport(const Dialogs::QuestionReport& report) {
    Dialogs::QuestionReport withLanguage = report;
    withLanguage.language = LanguageCode();
    return QuestionReportFile::OfDataFolder().Append(withLanguage);
}

}  // namespace

void InstallReportServices() {
    GameScreenHooks::Current().reportQuestion = KeepReport;
}

void RemoveReportServices() {
    GameScreenHooks::Current().reportQuestion = nullptr;
}

bool OpenMailWithReports(const std::function<bool(std::string_view message)>& open) {
    QuestionReportFile file = QuestionReportFile::OfDataFolder();
    const std::vector<QuestionReportFile::Entry> entries = file.Load();
    const ReportMail mail = ReportMail::Compose(entries);
    if (!open(mail.text)) {
        if (!entries.empty()) {
            Debug::LogWarning(Format("{0}: the mail could not be opened; its {1} reports are kept",
                                     QuestionReportFile::OWNER, entries.size()));
        }
        return false;
    }
    if (mail.included > 0 && file.RemoveFirst(mail.included)) {
        Debug::Log(Format("{0}: {1} reports went with the mail, {2} are kept for the next one",
                          QuestionReportFile::OWNER, mail.included,
                          entries.size() - mail.included));
    }
    return true;
}

}  // namespace Kestrova
