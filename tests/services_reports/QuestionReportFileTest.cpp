// The reports file on its own: reports read back as written, a kill mid-write costs only the
// cut line, a damaged file is set aside byte for byte with the readable reports kept, and the
// reports a mail took are cleared from the front.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/ScopedLogCapture.h"
#include "services/reports/QuestionReportFile.h"
#include "tests/support/TempFolder.h"

namespace Kestrova {
namespace {

using Dialogs::QuestionReport;
using Entry = QuestionReportFile::Entry;
using QuizType = KSVQuizEntry::QuizType;

// Everything but the person and the name is fixed, so a second call with the same arguments builds
// an equal report to compare with what was read back. The accented and Chinese names, the quotes
// and the backslash are there to put UTF-8 and the escaping of the file's lines to the test.
QuestionReport MakeReport(std::int32_t person, std::string name = "Ada Lovelace") {
    QuestionReport report;
    report.asked = {person, std::move(name)};
    report.kind = QuizType::CHOOSE_PERSON_BY_IMG;
    // The asked person's name is read from report.asked, since the parameter was moved from above
    // and no longer holds a known value.
    report.shown = {
        {4, "Émilie du Châtelet"}, {person, report.asked.name}, {9, "孔子"}, {11, "A \"B\"\\C"}};
    report.answered = {4, "Émilie du Châtelet"};
    report.language = "de";
    return report;
}

// Binary mode keeps line ends as they are on disk, which the byte-for-byte comparisons need. A
// file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream is a temporary, so it is flushed and closed at the end of
// the statement and the bytes are on disk for the next read.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Finds what was set aside by the ".damaged-" in its name, files and folders alike; the order is
// whatever the directory gives.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

std::vector<std::int32_t> AskedIds(const std::vector<Entry>& entries) {
    std::vector<std::int32_t> ids;
    for (const Entry& entry : entries) {
        ids.push_back(entry.report.asked.id);
    }
    return ids;
}

// Members are destroyed in reverse order, so the temporary folder goes while the log is still
// being captured.
class ReportFileTest : public ::testing::Test {
protected:
    std::filesystem::path Path() const { return folder.path() / QuestionReportFile::FILE_NAME; }
    engine::ScopedLogCapture log;
    test_support::TempFolder folder;
};

TEST_F(ReportFileTest, ReportsReadBackAsWrittenOldestFirst) {
    QuestionReportFile file(Path());
    EXPECT_TRUE(file.Load().empty());  // no file yet
    QuestionReport unanswered = MakeReport(2, "Confucius");
    unanswered.kind = QuizType::CHOOSE_PERSON_BY_TEXT;
    unanswered.answered = {};
    unanswered.language = "zh-rCN";
    ASSERT_TRUE(file.Append(MakeReport(1)));
    ASSERT_TRUE(file.Append(unanswered));

    // Read through a second object, so the reports must come from the disk and not from anything
    // the writing object might hold.
    const std::vector<Entry> entries = QuestionReportFile(Path()).Load();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].report, MakeReport(1));
    EXPECT_EQ(entries[1].report, unanswered);
    // Append is given no time and stamps the entry itself, so only the shape can be checked: 24
    // characters, closing with Z for UTC.
    EXPECT_EQ(entries[0].time.size(), std::string("2027-01-02T08:30:00.000Z").size());
    EXPECT_EQ(entries[0].time.back(), 'Z');
    // One line a report, each ended.
    const std::string bytes = ReadBytes(Path());
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2);
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ReportFileTest, ACutLastLineLosesOnlyThatReport) {
    QuestionReportFile file(Path());
    ASSERT_TRUE(file.Append(MakeReport(1)));
    ASSERT_TRUE(file.Append(MakeReport(2)));
    // The length of the file after two reports marks where the third line begins, so it can be cut
    // out below without knowing its format.
    const std::string whole = ReadBytes(Path());
    ASSERT_TRUE(file.Append(MakeReport(3)));
    // A kill in the middle of the third write.
    const std::string third = ReadBytes(Path()).substr(whole.size());
    // Leaves two ended lines and half of a third with no line break after it, which is what tells
    // an interrupted write from damage.
    WriteBytes(Path(), whole + third.substr(0, third.size() / 2));

    // Append is the first call after the cut, so it has to deal with the half line itself and not
    // rely on a Load before it.
    ASSERT_TRUE(file.Append(MakeReport(4)));  // after the cut line went, not glued to it
    EXPECT_EQ(AskedIds(file.Load()), (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "was cut off while it was written"));
    EXPECT_TRUE(AsideFiles(folder.path()).empty());
}

struct DamageCase {
    const char* name;
    std::string badLine;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages in place of
// the struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedReportFile : public ReportFileTest,
                          public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedReportFile, IsSetAsideByteForByteAndItsReadableReportsAreKept) {
    const std::string first =
        QuestionReportFile::FormatLine({MakeReport(1), "2027-01-01T10:00:00.000Z"});
    const std::string last =
        QuestionReportFile::FormatLine({MakeReport(2), "2027-01-01T11:00:00.000Z"});
    const std::string bytes = first + "\n" + GetParam().badLine + "\n" + last + "\n";
    WriteBytes(Path(), bytes);

    QuestionReportFile file(Path());
    EXPECT_EQ(AskedIds(file.Load()), (std::vector<std::int32_t>{1, 2}));
    const auto aside = AsideFiles(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), bytes);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "QuestionReports"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "line 2"));
    // The new file holds the readable ones, and goes on from there.
    EXPECT_EQ(ReadBytes(Path()), first + "\n" + last + "\n");
    ASSERT_TRUE(file.Append(MakeReport(3)));
    EXPECT_EQ(AskedIds(file.Load()), (std::vector<std::int32_t>{1, 2, 3}));
    // Still one: the rewritten file holds only readable lines, so the later Append and Load find
    // nothing more to set aside.
    EXPECT_EQ(AsideFiles(folder.path()).size(), 1u);
}

// The cases go from bytes that are no JSON at all to well-formed JSON that is still no report:
// another event's name, missing parameters, and a full set of parameters with a kind that does not
// exist. Binary passes its length, 10, because a string built from the pointer alone would stop at
// the leading zero byte and be empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedReportFile,
    ::testing::Values(
        DamageCase{"NotJson", "this is not a report"},
        DamageCase{"Binary", std::string("\x00\xff\x13garbage", 10)},
        DamageCase{
            "AnotherEvent",
            R"({"name":"levelUp","parameters":{"level":3},"time":"2027-01-01T10:00:00.000Z"})"},
        DamageCase{
            "MissingField",
            R"({"name":"questionReport","parameters":{"person":3},"time":"2027-01-01T10:00:00.000Z"})"},
        DamageCase{
            "UnknownKind",
            R"({"name":"questionReport","parameters":{"person":3,"personName":"X","kind":"BY_SMELL","answer":-1,"answerName":"","language":"en"},"time":"2027-01-01T10:00:00.000Z"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportFileTest, RemovingTheFirstReportsKeepsTheRestInOrder) {
    QuestionReportFile file(Path());
    for (std::int32_t id = 1; id <= 5; ++id) {
        ASSERT_TRUE(file.Append(MakeReport(id)));
    }
    // Five reports less the first three leaves 4 and 5. The second call asks for nine where two
    // are left: a count past the end empties the file and still succeeds.
    ASSERT_TRUE(file.RemoveFirst(3));
    EXPECT_EQ(AskedIds(file.Load()), (std::vector<std::int32_t>{4, 5}));
    ASSERT_TRUE(file.RemoveFirst(9));
    EXPECT_TRUE(file.Load().empty());
    ASSERT_TRUE(file.Append(MakeReport(6)));
    EXPECT_EQ(AskedIds(file.Load()), (std::vector<std::int32_t>{6}));
}

TEST_F(ReportFileTest, AFileThatCannotBeWrittenRefusesTheReportAndSaysSo) {
    // The data folder is a file: nothing can be written into it.
    WriteBytes(folder.path() / "data", "not a folder");
    // The parent of the path is an ordinary file, so neither opening the reports file nor creating
    // its folder can work, whatever rights the test runs with.
    EXPECT_FALSE(QuestionReportFile(folder.path() / "data" / QuestionReportFile::FILE_NAME)
                     .Append(MakeReport(1)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the report could not be written"));
}

// What is not a kill's trace is kept aside as it was: bytes without any line break, and a
// folder where the file should be.
TEST_F(ReportFileTest, AFileWithoutALineBreakOrAFolderInItsPlaceIsSetAside) {
    // The line itself is a valid report, yet Load gives nothing back: without a single line break
    // in the file it is not taken for the tail of an interrupted write, and the whole file is
    // moved aside.
    const std::string unended =
        QuestionReportFile::FormatLine({MakeReport(1), "2027-01-01T10:00:00.000Z"});
    for (const bool asFolder : {false, true}) {
        SCOPED_TRACE(asFolder ? "a folder" : "no line break");
        // Both passes share the fixture's folder, so it is emptied each time; otherwise the second
        // pass would count the first one's set-aside file too.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        if (asFolder) {
            // The inner folder shows that the directory was moved with its content and not
            // replaced by an empty one.
            std::filesystem::create_directories(Path() / "inside");
        } else {
            WriteBytes(Path(), unended);
        }
        QuestionReportFile file(Path());
        EXPECT_TRUE(file.Load().empty());
        const auto aside = AsideFiles(folder.path());
        ASSERT_EQ(aside.size(), 1u);
        if (asFolder) {
            EXPECT_TRUE(std::filesystem::is_directory(aside[0] / "inside"));
        } else {
            EXPECT_EQ(ReadBytes(aside[0]), unended);
        }
        // With the obstacle moved away the path is free again, so reporting goes on with a new
        // file.
        ASSERT_TRUE(file.Append(MakeReport(2)));
        EXPECT_EQ(AskedIds(file.Load()), (std::vector<std::int32_t>{2}));
    }
}

}  // namespace
}  // namespace Kestrova
