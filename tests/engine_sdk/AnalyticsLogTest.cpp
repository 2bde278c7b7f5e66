// The analytics stand-in's log file: every event one line, on disk as soon as it is logged,
// in order; a damaged log is set aside with an error line and the events go on in a new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/sdk/Analytics.h"
#include "tests/support/TempFolder.h"

namespace engine::sdk {
namespace {

// Binary mode keeps line ends and zero bytes unchanged, so contents can be compared byte for byte.
// A file that cannot be opened reads as empty text.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Files come in no fixed order, so callers count or remove them and index the list just when it
// has one entry.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("analytics.jsonl.damaged-")) {
            aside.push_back(entry.path());
        }
    }
    return aside;
}

class AnalyticsLog : public ::testing::Test {
protected:
    void SetUp() override { Application::SetDataFolder(folder.path()); }
    void TearDown() override {
        // The log is closed before the data folder is unset, and both happen before the temporary
        // folder member is destroyed.
        Analytics::Close();
        Application::SetDataFolder({});
    }

    std::filesystem::path LogPath() const { return folder.path() / "analytics.jsonl"; }
    // Names are read back from disk and from the fixture's own folder, even while the application
    // points at another one.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : Analytics::ReadLog(LogPath())) {
            names.push_back(event.name);
        }
        return names;
    }

    test_support::TempFolder folder;
    ScopedLogCapture log;
};

TEST_F(AnalyticsLog, EachEventIsOneLineOnDiskAtOnceInOrder) {
    EXPECT_EQ(Analytics::LogFile(), LogPath());
    Analytics::LogEvent("moreGamesAppClick", "appLogo", "Mill Board");
    // Flushed with the event: another reader sees the line while the log is still open.
    const std::string first = ReadText(LogPath());
    // The time differs from run to run, so the text before it and the end of the line are checked
    // separately.
    EXPECT_TRUE(first.starts_with(R"({"name":"moreGamesAppClick","parameters":{"appLogo":)"
                                  R"("Mill Board"},"time":")"));
    EXPECT_TRUE(first.ends_with("Z\"}\n"));
    Analytics::LogEvent("summaryRTGClick", "rtgStar", 4);

    const std::vector<AnalyticsEvent> events = Analytics::ReadLog(LogPath());
    ASSERT_EQ(events.size(), 2u);
    // The explicit string selects the text alternative of the value, matching how the literal was
    // logged.
    EXPECT_EQ(events[0].parameters.at(0).second, AnalyticsValue(std::string("Mill Board")));
    EXPECT_EQ(events[1].name, "summaryRTGClick");
    EXPECT_EQ(events[1].parameters.at(0).second, AnalyticsValue(4));
    EXPECT_EQ(events[1].time.size(), std::string("2024-01-31T23:59:59.123Z").size());
    // Times have a fixed width and run from year to millisecond, so comparing them as text also
    // compares them in time. Two events may share a millisecond, hence less or equal.
    EXPECT_LE(events[0].time, events[1].time);
}

TEST_F(AnalyticsLog, AnEarlierRunsLogIsKeptAndAppendedTo) {
    Analytics::LogEvent("first", "p", 1);
    Analytics::Close();  // as at the end of a run
    // Logging after a close opens the existing file again and adds to its end; a sound log must
    // not be set aside.
    Analytics::LogEvent("second", "p", 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(AsideFiles(folder.path()).empty());
}

TEST_F(AnalyticsLog, ADamagedLogIsSetAsideWithAnErrorAndTheEventsGoOn) {
    const std::string good =
        R"({"name":"kept","parameters":{"p":1},"time":"2024-01-31T23:59:59.123Z"})"
        "\n";
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"a cut last line (a crash while writing)", good + R"({"name":"cut","param)"},
        {"a line of another program", good + "hello\n"},
        {"bytes that are not text", std::string("\x00\xff\x10\n", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing makes the next event open the file afresh, which is when the damage is found.
        // Leftovers of the previous case are removed too, so that exactly one set-aside file can
        // be expected.
        Analytics::Close();
        for (const auto& aside : AsideFiles(folder.path())) {
            std::filesystem::remove(aside);
        }
        folder.Write("analytics.jsonl", c.content);
        // Messages from the previous case would otherwise satisfy the checks below.
        log.Clear();

        Analytics::LogEvent("after", "p", "x");

        EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "set aside"));
        const auto aside = AsideFiles(folder.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadText(aside[0]), c.content);  // nothing of it is lost
        // The whole damaged file moves aside, including its good first line, so the new log starts
        // with the event that met the damage.
        EXPECT_EQ(Names(), std::vector<std::string>{"after"});
    }
}

// A log of a long life: `headBytes` no event reads back from (a hole of zero bytes, so the test
// stays small on disk), then whole lines filling the end that the first event checks.
std::string WriteLongLog(const std::filesystem::path& file, std::uintmax_t headBytes,
                         std::string_view last) {
    const std::string line =
        R"({"name":"old","parameters":{"p":1},"time":"2024-01-31T23:59:59.123Z"})"
        "\n";
    std::string tail;
    while (tail.size() < Analytics::TAIL_CHECK_BYTES) {
        tail += line;
    }
    tail += last;
    std::ofstream out(file, std::ios::binary);
    out.seekp(static_cast<std::streamoff>(headBytes));
    out << tail;
    return tail;
}

// The first event reads only the end of a long log: zero bytes in its head do not make it
// damaged (it would be, read whole), a cut last line still does.
TEST_F(AnalyticsLog, OnlyTheEndOfALongLogIsCheckedAtTheFirstEvent) {
    struct Case {
        const char* name;
        std::string last;
        bool damaged;
    };
    const Case cases[] = {
        {"whole lines", "", false},
        {"a cut last line", R"({"name":"cut","param)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Analytics::Close();
        for (const auto& aside : AsideFiles(folder.path())) {
            std::filesystem::remove(aside);
        }
        const std::uintmax_t headBytes = 4u << 20;
        const std::string tail = WriteLongLog(LogPath(), headBytes, c.last);
        log.Clear();

        Analytics::LogEvent("after", "p", 1);

        EXPECT_EQ(log.Contains(LogLevel::Error, "is damaged"), c.damaged);
        EXPECT_EQ(AsideFiles(folder.path()).size(), c.damaged ? 1u : 0u);
        const std::string text = ReadText(LogPath());
        const std::size_t appendedAt = c.damaged ? 0 : headBytes + tail.size();
        ASSERT_GT(text.size(), appendedAt);
        EXPECT_TRUE(text.substr(appendedAt).starts_with(R"({"name":"after")"));
    }
}

// A full log moves to the previous log's place (replacing it) with an info line, and the
// events go on in a new one, whether it filled up in this run or was found full.
TEST_F(AnalyticsLog, AFullLogMovesAsideAndANewOneStarts) {
    const std::filesystem::path previous = folder.path() / "analytics.1.jsonl";
    folder.Write("analytics.1.jsonl", "the oldest events\n");
    WriteLongLog(LogPath(), Analytics::MAX_LOG_BYTES, "");

    Analytics::LogEvent("first", "p", 1);

    EXPECT_TRUE(log.Contains(LogLevel::Info, "a new log starts"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_GT(std::filesystem::file_size(previous), Analytics::MAX_LOG_BYTES);
    EXPECT_EQ(Names(), std::vector<std::string>{"first"});

    // Filling up in this run: the event that would pass the limit starts the new log.
    Analytics::Close();
    std::filesystem::remove(LogPath());
    const std::string big(60u << 10, 'x');
    const std::size_t fitting = Analytics::MAX_LOG_BYTES / (big.size() + 100);
    for (std::size_t i = 0; i < fitting; ++i) {
        Analytics::LogEvent("big", "p", big);
    }
    log.Clear();
    Analytics::LogEvent("big", "p", big);
    Analytics::LogEvent("last", "p", 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "a new log starts"), 1);
    EXPECT_LE(std::filesystem::file_size(previous), Analytics::MAX_LOG_BYTES);
    EXPECT_EQ(Analytics::ReadLog(previous).size(), fitting);
    EXPECT_EQ(Names(), (std::vector<std::string>{"big", "last"}));
}

TEST_F(AnalyticsLog, AChangedDataFolderGetsItsOwnLog) {
    Analytics::LogEvent("here", "p", 1);
    test_support::TempFolder other;
    Application::SetDataFolder(other.path());
    // No close is made in between: the event itself has to notice the new folder and leave the
    // first log as it was.
    Analytics::LogEvent("there", "p", 2);
    EXPECT_EQ(Names(), std::vector<std::string>{"here"});
    const auto there = Analytics::ReadLog(other.path() / "analytics.jsonl");
    ASSERT_EQ(there.size(), 1u);
    EXPECT_EQ(there[0].name, "there");
    Application::SetDataFolder(folder.path());
}

TEST_F(AnalyticsLog, ALogThatCannotBeWrittenDropsTheEventWithAnError) {
    // A data folder below a plain file cannot be made.
    Application::SetDataFolder(folder.Write("plain", "x") / "data");
    // The call must return normally, with the loss reported in an error that names the event.
    Analytics::LogEvent("lost", "p", 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"lost\" dropped"));
    Application::SetDataFolder(folder.path());
    Analytics::LogEvent("kept", "p", 1);
    // Logging recovers once the folder is usable again, and the dropped event is not written
    // later.
    EXPECT_EQ(Names(), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace engine::sdk
