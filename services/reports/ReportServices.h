#pragma once
// The reports of wrong questions as a service: installs the round-over dialog's report hook,
// which keeps each report in the data folder with the game's language, and hands the kept
// reports to the support mail. Main thread only.

#include <functional>
#include <string_view>

namespace Kestrova {

void InstallReportServices();
void RemoveReportServices();

// Opens the support mail through `open` (true when the mail was handed on) with the kept
// reports as its message (ReportMail: capped, the rest kept for the next mail). The reports the
// mail carried are cleared only once `open` succeeded; a failed open keeps them all. Returns
// what `open` returned.
bool OpenMailWithReports(const std::function<bool(std::string_view message)>& open);

}  // namespace Kestrova
