// The per-level line of the content report: what a level asks against the active persons of
// its category, with the margin a category keeps so a game does not use up its pool.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/dbgen/LevelReport.h"

namespace Kestrova::DbGen {
namespace {

using ::testing::HasSubstr;

// Category 1 (level 1 asks 5 questions) with `active` of 12 persons in play.
struct Report {
    std::string text;
    Diagnostics diagnostics;
};

Report ReportFor(int active, bool strict) {
    QuizSource source;
    source.categories.push_back({1, "First", "", {}});
    std::vector<bool> inPlay;
    for (int i = 0; i < 12; ++i) {
        Person person;
        person.id = i + 1;
        person.categoryId = 1;
        source.persons.push_back(person);
        inPlay.push_back(i < active);
    }
    Report report;
    std::ostringstream out;
    LevelReport::Print(source, inPlay, strict, out, report.diagnostics);
    report.text = out.str();
    return report;
}

// The lines about category 1 (the others name the categories this source leaves out).
int AboutCategory1(const std::vector<std::string>& lines) {
    int count = 0;
    for (const std::string& line : lines) {
        count += line.find("category 1 has") != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(LevelReportTest, ALevelsPoolIsShortThinOrOkAgainstWhatItAsksPlusTheMargin) {
    const struct {
        int active;
        const char* verdict;
        bool fault;
    } cases[] = {
        {4, "asks 5 questions of 4 answers: SHORT\n", true},
        {5, "asks 5 questions of 4 answers: THIN, 0 to spare\n", true},
        {9, "asks 5 questions of 4 answers: THIN, 4 to spare\n", true},
        {10, "asks 5 questions of 4 answers: ok, 5 to spare\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active);
        Report strict = ReportFor(c.active, true);
        EXPECT_THAT(strict.text, HasSubstr(c.verdict));
        EXPECT_EQ(AboutCategory1(strict.diagnostics.errors()), c.fault ? 1 : 0);
        // A normal build only warns.
        Report normal = ReportFor(c.active, false);
        EXPECT_EQ(AboutCategory1(normal.diagnostics.errors()), 0);
        EXPECT_EQ(AboutCategory1(normal.diagnostics.warnings()), c.fault ? 1 : 0);
    }
}

}  // namespace
}  // namespace Kestrova::DbGen
