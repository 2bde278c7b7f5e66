/*
 * Checks where Debug sends its lines: to a capturing sink, to stderr when there is none, and to a
 * log file that works alongside the sink. The log file is process-wide state, so the tests close
 * it with an empty path before reading it back. StartLogFile additionally keeps the previous run's
 * file under a second name.
 */
#include "engine/platform/Debug.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/ScopedLogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty list, which the callers' size checks then catch.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(DebugTest, SinkReceivesEachLineWithItsLevel) {
    ScopedLogCapture log;
    Debug::Log("hello");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    const auto lines = log.lines();
    // ASSERT, because the indexing below needs all three lines to exist.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "hello");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "broken");
}

TEST(DebugTest, WithoutSinkLinesGoToStderrTaggedByLevel) {
    // No ScopedLogCapture here, since it would act as the sink.
    testing::internal::CaptureStderr();
    Debug::LogWarning("low on diamonds");
    Debug::LogError("no database");
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(output, "WARNING: low on diamonds\nERROR: no database\n");
}

TEST(DebugTest, LogFileGetsEveryLineFromManyThreadsUnbroken) {
    test_support::TempFolder folder;
    const auto file = folder.path() / "kestrova.log";
    ScopedLogCapture log;
    ASSERT_TRUE(Debug::SetLogFile(file));
    constexpr int THREADS = 8;
    constexpr int LINES_PER_THREAD = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        // `t` is captured by value because the loop changes it while the threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < LINES_PER_THREAD; ++i) {
                // Fixed words at both ends make a torn or mixed line visible.
                Debug::LogError("thread " + std::to_string(t) + " line " + std::to_string(i) +
                                " end");
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Closes the file so its content is complete before it is read.
    Debug::SetLogFile({});

    const auto lines = ReadLines(file);
    // 8 threads times 200 lines make 1600; a lost or merged line changes the count. The order
    // between threads is left open.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(THREADS * LINES_PER_THREAD));
    for (const std::string& line : lines) {
        EXPECT_NE(line.find(" ERROR: thread "), std::string::npos) << line;
        EXPECT_TRUE(line.ends_with(" end")) << line;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), THREADS * LINES_PER_THREAD);
}

TEST(DebugTest, EachRunStartsAFreshLogAndKeepsOnlyThePreviousOne) {
    test_support::TempFolder folder;
    const auto file = folder.path() / "kestrova.log";
    ScopedLogCapture log;
    // The ".1" goes in front of the extension.
    EXPECT_EQ(Debug::PreviousLogFile(file), folder.path() / "kestrova.1.log");
    // The second start moves "first" to kestrova.1.log; the third replaces that with "second" and
    // leaves "third" in kestrova.log.
    for (const std::string run : {"first", "second", "third"}) {
        ASSERT_TRUE(Debug::StartLogFile(file));
        Debug::Log(run + " run");
        Debug::SetLogFile({});
    }
    const auto current = ReadLines(file);
    const auto previous = ReadLines(folder.path() / "kestrova.1.log");
    ASSERT_EQ(current.size(), 1u);
    EXPECT_TRUE(current[0].ends_with("third run")) << current[0];
    ASSERT_EQ(previous.size(), 1u);
    EXPECT_TRUE(previous[0].ends_with("second run")) << previous[0];
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++files;
    }
    // Two files are left, so the first run's log is really gone and not kept under another name.
    EXPECT_EQ(files, 2u);
}

TEST(DebugTest, LogFileThatCannotBeOpenedIsReported) {
    test_support::TempFolder folder;
    testing::internal::CaptureStderr();
    // SetLogFile does not create the absent parent folder; it returns false and reports the
    // failure.
    EXPECT_FALSE(Debug::SetLogFile(folder.path() / "missing" / "kestrova.log"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot open the log file"),
              std::string::npos);
}

}  // namespace
}  // namespace engine
