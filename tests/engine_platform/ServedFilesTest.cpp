/*
 * Checks files that are listed by path and fetched from an address when first asked for. Coming
 * starts a fetch and says whether the file is still on its way, while Arrivals counts the fetches
 * that have ended. Awaited and Failed tell the states apart. The fake fetcher keeps a fetch
 * running until the test changes its state, so no network or waiting is involved.
 */
#include "engine/platform/detail/ServedFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/ScopedLogCapture.h"

namespace engine::detail {
namespace {

using Fetch = ServedFiles::Fetch;

// Four usable lines, one with a CRLF end and one with no line end, stand among four to be skipped:
// no tab, no address, no path, and blank.
constexpr std::string_view LIST =
    "portraits/ada.png\t/assets/Game/Tessarin/310x310/ada.png\n"
    "portraits/bob.jpg\t/assets/Game/Tessarin/310x310/bob.jpg\r\n"
    "fonts/cjk.ttc\t/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc\n"
    "no tab on this line\n"
    "\t/assets/no-address.png\n"
    "portraits/no-path.png\t\n"
    "\n"
    "portraits/last.png\t/assets/Game/Tessarin/310x310/sub/last.png";

// Fetches that end when the test says so.
struct FakeFetcher {
    std::vector<std::string> started;  // "address -> path"
    // Keyed by path, not by address. Asking for the state of a path whose fetch was not started
    // makes at() throw.
    std::map<std::string, Fetch> states;

    // Both callbacks hold `this`, so the fetcher must stay in place and outlive the ServedFiles
    // using it.
    ServedFiles::Fetcher Use() {
        return {[this](const std::string& address, const std::string& path) {
                    started.push_back(address + " -> " + path);
                    states[path] = Fetch::Running;
                },
                [this](const std::string& path) { return states.at(path); }};
    }
};

class ServedFilesTest : public testing::Test {
protected:
    // Must stay above `served`, whose callbacks point into it.
    FakeFetcher fetcher;
    ServedFiles served{LIST, fetcher.Use()};
    ScopedLogCapture log;
    const std::string ada = "/assets/Game/Tessarin/310x310/ada.png";
};

TEST_F(ServedFilesTest, ListsTheWellFormedLinesByTheirNormalPath) {
    const struct {
        std::string file;
        bool listed;
    } cases[] = {
        {ada, true},
        {"/assets/Game/Tessarin/./310x310/ada.png", true},
        {"/assets/Game/Tessarin/310x310/bob.jpg", true},  // a CRLF line
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", true},
        {"/assets/Game/Tessarin/310x310/sub/last.png", true},  // the last line, unended
        {"/assets/no-address.png", false},
        {"/assets/Game/Tessarin/310x310/carl.png", false},
        {"portraits/ada.png", false},  // an address is no path
    };
    for (const auto& c : cases) {
        EXPECT_EQ(served.Lists(c.file), c.listed) << c.file;
        // A listed file is awaited even before its fetch has started.
        EXPECT_EQ(served.Awaited(c.file), c.listed) << c.file;
    }
}

TEST_F(ServedFilesTest, AFetchStartsOnTheFirstAskAndLandsOnce) {
    EXPECT_TRUE(served.Coming(ada));
    EXPECT_TRUE(served.Coming(ada));
    EXPECT_EQ(served.Arrivals(), 0u);
    EXPECT_TRUE(served.Awaited(ada));
    EXPECT_THAT(fetcher.started, testing::ElementsAre("portraits/ada.png -> " + ada));

    fetcher.states[ada] = Fetch::Landed;
    EXPECT_EQ(served.Arrivals(), 1u);
    EXPECT_FALSE(served.Coming(ada));
    EXPECT_FALSE(served.Awaited(ada));
    EXPECT_FALSE(served.Failed(ada));
    // Arrivals returns a running total, not the news since the last call, so asking again still
    // gives 1.
    EXPECT_EQ(served.Arrivals(), 1u);
    EXPECT_EQ(fetcher.started.size(), 1u);
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(ServedFilesTest, AFailedFetchMakesTheFileMissingWithOneLogLine) {
    served.Coming(ada);
    fetcher.states[ada] = Fetch::Failed;
    // Asked again, the fetch is seen to have ended without waiting for Arrivals.
    EXPECT_FALSE(served.Coming(ada));
    EXPECT_TRUE(served.Failed(ada));
    EXPECT_FALSE(served.Awaited(ada));
    // A failed fetch counts as an arrival as well, and only once, although Coming had already
    // noticed its end.
    EXPECT_EQ(served.Arrivals(), 1u);
    // A failure is final: asking again starts no second fetch.
    EXPECT_FALSE(served.Coming(ada));
    EXPECT_EQ(fetcher.started.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "Resources: cannot fetch portraits/ada.png; " + ada + " is missing"),
              1);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(ServedFilesTest, UnlistedFilesAreNeverFetched) {
    EXPECT_FALSE(served.Coming("/assets/Sounds/click.wav"));
    EXPECT_FALSE(served.Awaited("/assets/Sounds/click.wav"));
    EXPECT_TRUE(fetcher.started.empty());
}

TEST_F(ServedFilesTest, AFolderHoldsItsAwaitedFilesOnly) {
    served.Coming("/assets/Game/Tessarin/310x310/bob.jpg");
    fetcher.states["/assets/Game/Tessarin/310x310/bob.jpg"] = Fetch::Failed;
    served.Arrivals();

    // bob.jpg has failed and last.png lies one folder deeper, so ada.png alone remains. The folder
    // matches with or without a trailing slash, as the next check shows.
    EXPECT_THAT(served.AwaitedIn("/assets/Game/Tessarin/310x310"),
                testing::ElementsAre(std::filesystem::path(ada)));
    EXPECT_THAT(
        served.AwaitedIn("/assets/Game/Tessarin/310x310/sub/"),
        testing::ElementsAre(std::filesystem::path("/assets/Game/Tessarin/310x310/sub/last.png")));
    EXPECT_TRUE(served.AwaitedIn("/assets/Game").empty());
}

}  // namespace
}  // namespace engine::detail
