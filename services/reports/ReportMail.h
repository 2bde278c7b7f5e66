#pragma once
// The reports' part of the support mail: readable lines, one a report, oldest first, under a
// heading, with CR LF line breaks (RFC 6068). Its percent-encoded form is capped, so that the
// whole mailto: address stays short enough for every mail program: reports go whole while they
// fit; the ones that do not stay kept for the next mail, and the text says how many. Only a
// first report that alone is longer than the cap is cut (so one long report cannot hold up
// the rest).

#include <cstddef>
#include <string>
#include <vector>

#include "services/reports/QuestionReportFile.h"

namespace Kestrova {

struct ReportMail {
    // The cap on the percent-encoded text; with the address, subject and signature the mailto:
    // address stays under 2,000 characters.
    static constexpr std::size_t ENCODED_CAP = 1800;

    std::string text;          // empty when there is nothing to report
    std::size_t included = 0;  // how many reports, from the first, the text carries

    static ReportMail Compose(const std::vector<QuestionReportFile::Entry>& entries,
                              std::size_t encodedCap = ENCODED_CAP);
    // One report's line, without its break: "2027-01-02T08:30:00.000Z, de: #12 Ada Lovelace
    // asked (name by portrait); shown #12 Ada Lovelace, #4 …; answered #4 …" ("none" for no
    // answer).
    static std::string Line(const QuestionReportFile::Entry& entry);
};

}  // namespace Kestrova
