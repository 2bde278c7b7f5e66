// The previous copy kept at each save, the fall-back to it on load, and batched saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PreferenceBatch.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/platform/detail/FileIo.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Gives each test a temporary folder of its own and captures what is logged, so tests can compare
// the bytes of the store file, its previous copy and the files set aside next to them.
class PreferenceStoreBackupTest : public testing::Test {
protected:
    // Returns "<missing>" when the file cannot be read and drops the error text, so comparing two
    // unreadable files would pass.
    std::string Bytes(const std::filesystem::path& path) const {
        std::string error;
        return detail::ReadWholeFile(path, error).value_or("<missing>");
    }
    // Two saves: the store file holds {games: 2}, its previous copy {games: 1}.
    void SaveTwice() {
        // The store is gone when this returns, so a test opens the files with a store that
        // remembers nothing. A failed ASSERT here leaves only this helper, not the calling test.
        PreferenceStore store(file);
        store.SetInt("games", 1);
        ASSERT_TRUE(store.Save());
        store.SetInt("games", 2);
        ASSERT_TRUE(store.Save());
    }
    // Matches the start of the name only. "prefs.kvs.damaged-" does not match a name starting
    // "prefs.kvs.previous.damaged-", so the two kinds are counted apart.
    int DamagedFiles(std::string_view prefix) const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            count += entry.path().filename().string().starts_with(prefix) ? 1 : 0;
        }
        return count;
    }

    // Must stay above the two paths, which are built from it in declaration order.
    test_support::TempFolder folder;
    std::filesystem::path file = folder.path() / "prefs.kvs";
    std::filesystem::path previous = folder.path() / "prefs.kvs.previous";
    ScopedLogCapture log;
};

TEST_F(PreferenceStoreBackupTest, EachSaveKeepsTheFileItReplaces) {
    PreferenceStore store(file);
    store.SetInt("games", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(previous)) << "the first save replaces nothing";
    const std::string first = Bytes(file);

    store.SetInt("games", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Bytes(previous), first);
    EXPECT_EQ(PreferenceStore(previous).GetInt("games"), 1);
    EXPECT_EQ(PreferenceStore(file).GetInt("games"), 2);

    // A file changed behind the store's back is no good copy: the older one stays.
    folder.Write("prefs.kvs", "scribbled over");
    // The scribble destroyed the file holding 2, so after this save the store file holds 3 and the
    // previous copy still holds 1.
    store.SetInt("games", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Bytes(previous), first);
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(PreferenceStoreBackupTest, DamagedStoreFallsBackToThePreviousCopy) {
    struct Case {
        const char* name;
        bool mainMissing;
        LogLevel level;
    };
    const Case cases[] = {
        {"damaged store file", false, LogLevel::Error},
        // Set aside in an earlier run that was killed before it saved again.
        {"missing store file", true, LogLevel::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before set aside, which would spoil the counts below. The folder is
        // made again at the same path because the fixture computed its paths only once.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        log.Clear();
        SaveTwice();
        if (c.mainMissing) {
            std::filesystem::remove(file);
        } else {
            // The replaced file held 2, so reading 1 below can only come from the previous copy.
            folder.Write("prefs.kvs", "KESTPREF torn");
        }

        PreferenceStore store(file);
        EXPECT_EQ(store.GetInt("games"), 1);
        EXPECT_FALSE(store.progressLost());
        EXPECT_EQ(log.Count(c.level, "previous copy"), 1);
        // A missing store file leaves nothing to set aside; a damaged one is moved away once.
        EXPECT_EQ(DamagedFiles("prefs.kvs.damaged-"), c.mainMissing ? 0 : 1);

        // The next save writes the store file again and leaves the good copy alone.
        store.SetInt("language", 4);
        // The new key gives this save something to write. The damaged file must not become the
        // previous copy, or the only good one would be lost.
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(file).GetInt("games"), 1);
        EXPECT_EQ(PreferenceStore(previous).GetInt("games"), 1);
    }
}

TEST_F(PreferenceStoreBackupTest, StartsEmptyAndTellsSoOnlyWhenNoCopyCanBeRead) {
    struct Case {
        const char* name;
        const char* main;      // nullptr: no file
        const char* previous;  // nullptr: no file
        bool lost;
    };
    // Progress counts as lost once either file exists and neither can be read. With no file at all
    // there was nothing to lose, so a fresh start logs no error.
    const Case cases[] = {
        {"both damaged", "junk", "more junk", true},
        {"damaged, no previous copy", "junk", nullptr, true},
        {"missing, previous damaged", nullptr, "junk", true},
        {"fresh start", nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        log.Clear();
        if (c.main != nullptr) {
            folder.Write("prefs.kvs", c.main);
        }
        if (c.previous != nullptr) {
            folder.Write("prefs.kvs.previous", c.previous);
        }
        PreferenceStore store(file);
        EXPECT_TRUE(store.keys().empty());
        EXPECT_EQ(store.progressLost(), c.lost);
        EXPECT_EQ(log.Count(LogLevel::Error, "the store starts empty"), c.lost ? 1 : 0);
        // Nothing damaged is deleted: each is set aside under its own name.
        EXPECT_EQ(DamagedFiles("prefs.kvs.damaged-"), c.main != nullptr ? 1 : 0);
        EXPECT_EQ(DamagedFiles("prefs.kvs.previous.damaged-"), c.previous != nullptr ? 1 : 0);
    }
}

TEST_F(PreferenceStoreBackupTest, SavesInsideABatchBecomeOneSaveAtItsEnd) {
    PreferenceStore store(file);
    store.SetInt("games", 1);
    ASSERT_TRUE(store.Save());
    const std::string before = Bytes(file);
    {
        const PreferenceBatch outer(store);
        store.SetInt("games", 2);
        // Inside a batch Save answers true although the write is still to come.
        EXPECT_TRUE(store.Save());
        {
            const PreferenceBatch inner(store);
            store.SetInt("lost", 1);
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(Bytes(file), before) << "an inner batch's end is not the group's end";
        store.SetInt("diamonds", 40);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Bytes(file), before);
        // Only one real save has happened so far, and it replaced nothing. If an inner save had
        // written, a previous copy would exist here.
        EXPECT_FALSE(std::filesystem::exists(previous));
    }
    const PreferenceStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("games"), 2);
    EXPECT_EQ(reloaded.GetInt("lost"), 1);
    EXPECT_EQ(reloaded.GetInt("diamonds"), 40);
    EXPECT_EQ(Bytes(previous), before) << "the group was one save, replacing the first file";

    // A batch in which nobody asked for a save writes nothing.
    store.SetInt("games", 9);
    { const PreferenceBatch quiet(store); }
    // The 9 exists only in memory: the file still holds 2 from the group's save.
    EXPECT_EQ(PreferenceStore(file).GetInt("games"), 2);
}

}  // namespace
}  // namespace engine
