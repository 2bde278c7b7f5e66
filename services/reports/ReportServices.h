#pragma once
// The reports of wrong questions as a service: installs the round-over dialog's report hook,
// which keeps each report in the data folder with the game's language, and hands the kept
// reports to the support mail. Main thread only.

#include <functional>
#include <string_view>

namespace Kestrova {

void InstallReportServices();
void RemoveReportServices();

// Opens the support mail through `open` with the kept reports as its message (ReportMail:
// capped, the rest kept for the next mail). `open` answers later through its `handedOn`, true
// only when the mail program said it took the mail; the reports the mail carried are cleared
// only then (and only while they are still the first ones kept, so two mails of the same
// reports clear them once). Any other answer keeps them all.
using MailHandedOn = std::function<void(bool handedOn)>;
void OpenMailWithReports(
    const std::function<void(std::string_view message, MailHandedOn handedOn)>& open);

}  // namespace Kestrova
