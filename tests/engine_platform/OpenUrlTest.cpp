/*
 * Replaces the system's link opener with small shell scripts and checks what Application::OpenURL
 * passes to them and reports back. An accepted address starts the opener as a separate process.
 * Its outcome is held until DeliverLinkOutcomes is called, which runs the failure listener and the
 * caller's callback on the calling thread. The opener and the listener are static settings, so a
 * test that sets them has to clear them again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/platform/detail/FileIo.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Only a failing test waits this long, since WaitFor returns as soon as its condition holds.
constexpr auto WAIT_LIMIT = std::chrono::seconds(10);

// Installs a stand-in opener that records its argv (one file per argument, plus the count and
// its pid) in the test's folder and does nothing else.
class OpenUrlTest : public testing::Test {
protected:
    void SetUp() override {
        // The count is written to a temporary name and renamed last, so once "count" exists the
        // pid and all arguments are complete. The arguments go through printf, which adds nothing
        // to them, while the pid and the count end in the newline of echo.
        const auto script = folder.Write("opener.sh",
                                         "#!/bin/sh\n"
                                         "out='" +
                                             folder.path().string() +
                                             "'\n"
                                             "echo $$ > \"$out/pid\"\n"
                                             "i=0\n"
                                             "for a in \"$@\"; do\n"
                                             "  printf '%s' \"$a\" > \"$out/arg$i\"\n"
                                             "  i=$((i+1))\n"
                                             "done\n"
                                             "echo $# > \"$out/count.tmp\"\n"
                                             "mv \"$out/count.tmp\" \"$out/count\"\n");
        // The script is started as a program, so it needs the execute permission.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        Application::SetUrlOpener(script.string());
    }
    void TearDown() override {
        Application::DeliverLinkOutcomes();  // none is left for the next test
        Application::SetUrlOpener("");
    }

    std::string Read(const char* name) const {
        std::string error;
        // A marker no script writes, so a missing file fails a comparison visibly instead of
        // looking like an empty one.
        return detail::ReadWholeFile(folder.path() / name, error).value_or("<missing>");
    }
    bool WaitFor(const std::function<bool()>& condition) const {
        // The steady clock does not jump when the system time is changed. The condition is checked
        // before the deadline, so it gets at least one try.
        const auto deadline = std::chrono::steady_clock::now() + WAIT_LIMIT;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    test_support::TempFolder folder;
    ScopedLogCapture log;
};

TEST_F(OpenUrlTest, AddressFullOfShellSyntaxReachesTheOpenerAsOneArgumentAndRunsNothing) {
    const std::string dir = folder.path().string();
    // Each touch sits behind a different piece of shell syntax and names its own file. If a shell
    // ever read the address, the file left behind would tell which piece took effect.
    const std::string url = "https://example.org/wiki?q=a; touch " + dir + "/semicolon" +
                            " $(touch " + dir + "/dollar) `touch " + dir + "/backtick`" +
                            " 'single' \"double\" && touch " + dir + "/and | touch " + dir +
                            "/pipe\ntouch " + dir + "/newline > " + dir + "/redirect";

    ASSERT_TRUE(Application::OpenURL(url));
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(folder.path() / "count"); }));
    // One argument in spite of the spaces, quotes and the line break, and below it the same bytes
    // as were passed in.
    EXPECT_EQ(Read("count"), "1\n");
    EXPECT_EQ(Read("arg0"), url);
    for (const char* planted :
         {"semicolon", "dollar", "backtick", "and", "pipe", "newline", "redirect"}) {
        EXPECT_FALSE(std::filesystem::exists(folder.path() / planted)) << planted;
    }
    // The opener has ended; it must be reaped, not left as a zombie.
    const std::filesystem::path process = "/proc/" + std::to_string(std::stoi(Read("pid")));
    EXPECT_TRUE(WaitFor([&] { return !std::filesystem::exists(process); }))
        << process << " was not reaped";
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(OpenUrlTest, AddressWithoutSchemeIsRefusedBeforeAnythingRuns) {
    // The two that begin with a dash could be taken for options by an opener. The others are
    // empty, contain no scheme, start the scheme with a digit or leave it empty.
    for (const char* url : {"--help", "-x https://example.org", "", "no scheme here",
                            "1http://example.org", "://example.org"}) {
        EXPECT_FALSE(Application::OpenURL(url)) << url;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, "OpenURL refused"), 6);
    // The opener writes its pid before anything else, so one started by mistake has this long to
    // give itself away.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "pid"));
}

// The opener's own answer decides the outcome, delivered on the main thread: first to the
// failure listener, then to the caller.
struct OpenerCase {
    const char* name;
    const char* script;  // the opener's body; nullptr: a program that does not exist
    LinkOutcome outcome;
    // The level of the one line a failure logs. It is not checked for Opened, which must log
    // nothing.
    LogLevel logged;
};
// GoogleTest finds this function through the argument's namespace and prints the case's name
// rather than its raw bytes.
void PrintTo(const OpenerCase& c, std::ostream* out) {
    *out << c.name;
}

class OpenerOutcome : public OpenUrlTest, public testing::WithParamInterface<OpenerCase> {};

TEST_P(OpenerOutcome, IsTheOpenersAnswer) {
    const OpenerCase& c = GetParam();
    if (c.script != nullptr) {
        const auto script = folder.Write("answer.sh", std::string("#!/bin/sh\n") + c.script);
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        Application::SetUrlOpener(script.string());
    } else {
        Application::SetUrlOpener("kestrova-no-such-opener");
    }
    std::vector<std::string> told;
    // The listener refers to a local of this test, so it is removed below before that local goes
    // out of scope.
    Application::SetLinkFailureListener([&](std::string_view url, LinkOutcome outcome) {
        told.push_back(std::string(url) + " " + std::string(ToString(outcome)));
    });
    std::optional<LinkOutcome> answered;
    // True even for a program that does not exist: the address was accepted, and the failed start
    // is reported only through the outcome.
    EXPECT_TRUE(Application::OpenURL("mailto:someone@example.org",
                                     [&](LinkOutcome outcome) { answered = outcome; }));
    EXPECT_FALSE(answered.has_value()) << "answered before the main thread asked";
    // Each try delivers what has arrived so far, since nothing else in the test does.
    ASSERT_TRUE(WaitFor([&] {
        Application::DeliverLinkOutcomes();
        return answered.has_value();
    }));
    Application::SetLinkFailureListener({});
    EXPECT_EQ(*answered, c.outcome);
    if (c.outcome == LinkOutcome::Opened) {
        EXPECT_TRUE(told.empty());
        EXPECT_EQ(log.lines().size(), 0u);
    } else {
        EXPECT_EQ(told, std::vector<std::string>{"mailto:someone@example.org " +
                                                 std::string(ToString(c.outcome))});
        EXPECT_EQ(log.Count(c.logged, "mailto:someone@example.org"), 1);
    }
}

// Only exit status 0 counts as opened. Another status or death by a signal is a failure logged as
// a warning, while an opener that cannot be started is logged as an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenerOutcome,
    testing::Values(OpenerCase{"StartedAndExit0", "exit 0\n", LinkOutcome::Opened, LogLevel::Info},
                    // What xdg-open answers without a program for the address.
                    OpenerCase{"StartedAndExit3", "echo 'no method available' >&2\nexit 3\n",
                               LinkOutcome::Failed, LogLevel::Warning},
                    OpenerCase{"KilledBySignal", "kill -9 $$\n", LinkOutcome::Failed,
                               LogLevel::Warning},
                    OpenerCase{"NotStartable", nullptr, LinkOutcome::NotStarted, LogLevel::Error}),
    [](const testing::TestParamInfo<OpenerCase>& info) { return std::string(info.param.name); });

TEST_F(OpenUrlTest, ARefusedAddressIsAnsweredAsNotStarted) {
    std::optional<LinkOutcome> answered;
    // A refusal is told twice: by the return value at once, and by the callback at the next
    // delivery.
    EXPECT_FALSE(
        Application::OpenURL("no scheme", [&](LinkOutcome outcome) { answered = outcome; }));
    Application::DeliverLinkOutcomes();
    EXPECT_EQ(answered, LinkOutcome::NotStarted);
}

}  // namespace
}  // namespace engine
