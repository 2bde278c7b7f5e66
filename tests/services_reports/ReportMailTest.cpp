// The reports' part of the support mail: readable lines, and the cap on its encoded size with
// the reports beyond it counted and left for the next mail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PercentEncoding.h"
#include "services/reports/ReportMail.h"

namespace Kestrova {
namespace {

using Dialogs::QuestionReport;
using Entry = QuestionReportFile::Entry;

// The asked person comes first among the four shown and the answer is person 6, so the report
// stands for a wrong choice. The expected texts below spell out this same time, order and answer.
Entry MakeEntry(std::int32_t person, std::string name) {
    Entry entry;
    entry.time = "2027-01-02T08:30:00.000Z";
    entry.report.asked = {person, name};
    entry.report.kind = KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT;
    entry.report.shown = {{person, name}, {5, "Solon"}, {6, "Cixi"}, {7, "Alexander the Great"}};
    entry.report.answered = {6, "Cixi"};
    entry.report.language = "en";
    return entry;
}

// Ids count up from 100, so 30 entries run from #100 to #129. The time and name are the same
// throughout, and the id is what makes one line differ from another when a test searches the mail
// for it.
std::vector<Entry> ManyEntries(std::size_t count, const std::string& name) {
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        entries.push_back(MakeEntry(static_cast<std::int32_t>(100 + i), name));
    }
    return entries;
}

TEST(ReportMail, NoReportsNoText) {
    const ReportMail mail = ReportMail::Compose({});
    EXPECT_EQ(mail.text, "");
    EXPECT_EQ(mail.included, 0u);
}

TEST(ReportMail, EachReportIsOneReadableLineUnderAHeading) {
    Entry unanswered = MakeEntry(12, "Ada Lovelace");
    unanswered.report.kind = KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG;
    // An empty answer stands for a question left unanswered, which the line must give as "answered
    // none" instead of a number and name.
    unanswered.report.answered = {};
    unanswered.report.language = "ja";
    const ReportMail mail = ReportMail::Compose({MakeEntry(3, "Confucius"), unanswered});
    EXPECT_EQ(mail.included, 2u);
    EXPECT_EQ(mail.text,
              "Reported questions (2):\r\n"
              "2027-01-02T08:30:00.000Z, en: #3 Confucius asked (name by portrait); shown #3 "
              "Confucius, #5 Solon, #6 Cixi, #7 Alexander the Great; answered #6 Cixi\r\n"
              "2027-01-02T08:30:00.000Z, ja: #12 Ada Lovelace asked (portrait by name); shown "
              "#12 Ada Lovelace, #5 Solon, #6 Cixi, #7 Alexander the Great; answered none\r\n");
}

struct CapCase {
    const char* name;
    std::size_t reports;
    std::string personName;  // CJK names take three times the room once encoded
};

// GoogleTest finds this by argument lookup and prints the case name instead of a dump of the
// struct's bytes.
void PrintTo(const CapCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportMailCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(ReportMailCap, ReportsGoWholeWhileTheyFitAndTheRestAreCountedAsKept) {
    const CapCase& c = GetParam();
    const std::vector<Entry> entries = ManyEntries(c.reports, c.personName);
    const ReportMail mail = ReportMail::Compose(entries);
    EXPECT_LE(engine::PercentEncode(mail.text).size(), ReportMail::ENCODED_CAP);
    ASSERT_GE(mail.included, 1u);
    // This must stop the test on failure, because entries[mail.included] is read further down and
    // would be past the end if all reports had gone in.
    ASSERT_LT(mail.included, c.reports);
    for (std::size_t i = 0; i < c.reports; ++i) {
        const std::string line = ReportMail::Line(entries[i]) + "\r\n";
        // A report's full line, break included, must be present exactly when its index is below
        // the included count. The included ones are therefore the first in the list, and a
        // half-written line would not match.
        EXPECT_EQ(mail.text.find(line) != std::string::npos, i < mail.included) << i;
    }
    // At least two must be left over, as the sentence checked next is in the plural; the singular
    // wording has its own check in the last test.
    ASSERT_GT(c.reports - mail.included, 1u);
    EXPECT_NE(mail.text.find(std::to_string(c.reports - mail.included) +
                             " more reports are kept for the next mail."),
              std::string::npos)
        << mail.text;
    // No room was left for the next one (the count lines may shrink by a digit with it).
    const std::string next = ReportMail::Line(entries[mail.included]) + "\r\n";
    // Percent-encoding works byte by byte, so the sizes of the two encoded parts add up to the
    // size of the joined text.
    EXPECT_GE(engine::PercentEncode(mail.text).size() + engine::PercentEncode(next).size(),
              ReportMail::ENCODED_CAP);
}

INSTANTIATE_TEST_SUITE_P(Names, ReportMailCap,
                         ::testing::Values(CapCase{"Latin", 30, "Ada Lovelace"},
                                           CapCase{"Chinese", 30, "孔子孔子孔子"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportMail, AFirstReportLongerThanTheCapIsCutNotHeldBack) {
    // The name appears twice in its line, as asked and as first shown, so this one report brings
    // over 6000 characters.
    std::vector<Entry> entries{MakeEntry(1, std::string(3000, 'x') + "é"), MakeEntry(2, "Solon")};
    const ReportMail mail = ReportMail::Compose(entries);
    // The cut report counts as included, so it is not among those kept and the next mail starts
    // with Solon's.
    EXPECT_EQ(mail.included, 1u);
    EXPECT_LE(engine::PercentEncode(mail.text).size(), ReportMail::ENCODED_CAP);
    EXPECT_NE(mail.text.find("#1 xxx"), std::string::npos);
    EXPECT_NE(mail.text.find("\xE2\x80\xA6\r\n"), std::string::npos);  // the cut shows
    EXPECT_NE(mail.text.find("1 more report is kept for the next mail."), std::string::npos);
}

}  // namespace
}  // namespace Kestrova
