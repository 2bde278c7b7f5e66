#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/ScopedLogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

constexpr int KILLS = 200;

// Two contents of different sizes, so a file mixing them could not pass for either.
struct Content {
    char letter;
    int keyCount;
    int textLength;
};
constexpr Content OLD_CONTENT{'a', 30, 2000};
constexpr Content NEW_CONTENT{'b', 90, 8000};

void Fill(PreferenceStore& store, const Content& content) {
    store.DeleteAll();
    for (int i = 0; i < content.keyCount; ++i) {
        store.SetInt(std::string(1, content.letter) + std::to_string(i), i * content.letter);
    }
    store.SetFloat("ratio", static_cast<float>(content.keyCount) / 8.f);
    store.SetString("note", std::string(content.textLength, content.letter));
}

bool Holds(const PreferenceStore& store, const Content& content) {
    if (store.keys().size() != static_cast<std::size_t>(content.keyCount) + 2 ||
        store.GetFloat("ratio") != static_cast<float>(content.keyCount) / 8.f ||
        store.GetString("note") != std::string(content.textLength, content.letter)) {
        return false;
    }
    for (int i = 0; i < content.keyCount; ++i) {
        if (store.GetInt(std::string(1, content.letter) + std::to_string(i), -1) !=
            i * content.letter) {
            return false;
        }
    }
    return true;
}

// Runs in the forked child until it is killed: saves the new content once and tells the
// parent how long that took there (a fresh child is slower than its parent, more so under
// sanitizers), then saves the two contents in turn as fast as it can.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int reportPipe) {
    PreferenceStore store(file);
    const auto start = std::chrono::steady_clock::now();
    Fill(store, NEW_CONTENT);
    store.Save();
    const std::int64_t saveMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::steady_clock::now() - start)
                                        .count();
    if (::write(reportPipe, &saveMicros, sizeof saveMicros) != sizeof saveMicros) {
        ::_exit(2);
    }
    for (;;) {
        Fill(store, OLD_CONTENT);
        store.Save();
        Fill(store, NEW_CONTENT);
        store.Save();
    }
}

TEST(PreferenceStoreCrashTest, KilledMidSaveLeavesTheOldOrTheNewStoreNeverADamagedOne) {
    test_support::TempFolder folder;
    const auto file = folder.path() / "prefs.kvs";
    std::mt19937 random(20240611);
    int oldSeen = 0;
    int newSeen = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(file, fds[1]);
        }
        ::close(fds[1]);
        std::int64_t saveMicros = 0;
        ASSERT_EQ(::read(fds[0], &saveMicros, sizeof saveMicros),
                  static_cast<ssize_t>(sizeof saveMicros));
        ::close(fds[0]);
        // Kill moments spread over a few saves, so they land in every step of a save.
        std::uniform_int_distribution<std::int64_t> delayMicros(0, 2 * saveMicros + 20);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own";

        ScopedLogCapture log;
        const PreferenceStore reloaded(file);
        ASSERT_EQ(log.lines().size(), 0u) << "after kill " << kill << ": " << log.lines()[0].text;
        const bool isOld = Holds(reloaded, OLD_CONTENT);
        const bool isNew = Holds(reloaded, NEW_CONTENT);
        ASSERT_TRUE(isOld || isNew) << "after kill " << kill << " the store is neither content";
        oldSeen += isOld ? 1 : 0;
        newSeen += isNew ? 1 : 0;
    }
    // Both outcomes must occur, or the kills did not land during saves.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}

}  // namespace
}  // namespace engine
