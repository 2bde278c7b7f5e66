#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/platform/PreferenceBatch.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(PlayerPrefsTest, ForwardsToTheInstalledStoreAndFallsBackToTheBuiltInOne) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("builtIn", 1);

    test_support::TempFolder folder;
    PreferenceStore fileStore(folder.path() / "prefs.kvs");
    PlayerPrefs::Use(&fileStore);
    EXPECT_FALSE(PlayerPrefs::HasKey("builtIn"));
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "Ada");
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("level");
    EXPECT_EQ(PlayerPrefs::GetInt("level", -1), -1);
    EXPECT_EQ(PreferenceStore(fileStore.path()).GetInt("level"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");

    PlayerPrefs::Use(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("builtIn"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("builtIn"));
}

// A batch's writes reach the file in one flush at its end, never one by one; a nested batch
// does not flush early, and a batch in which nothing asked for a save writes nothing.
TEST(PlayerPrefsTest, ABatchFlushesItsWritesOnceAtItsEnd) {
    test_support::TempFolder folder;
    PreferenceStore fileStore(folder.path() / "prefs.kvs");
    PlayerPrefs::Use(&fileStore);
    const auto onDisk = [&fileStore](std::string_view key) {
        return PreferenceStore(fileStore.path()).GetInt(key, -1);
    };
    {
        const PreferenceBatch outer;
        PlayerPrefs::SetInt("diamonds", 0);
        EXPECT_TRUE(PlayerPrefs::Save());
        {
            const PreferenceBatch inner;
            PlayerPrefs::SetInt("2_level", 1);
            EXPECT_TRUE(PlayerPrefs::Save());
        }
        EXPECT_EQ(onDisk("diamonds"), -1);
        EXPECT_EQ(onDisk("2_level"), -1);
    }
    EXPECT_EQ(onDisk("diamonds"), 0);
    EXPECT_EQ(onDisk("2_level"), 1);

    {
        const PreferenceBatch unsaved;
        PlayerPrefs::SetInt("3_level", 1);
    }
    EXPECT_EQ(onDisk("3_level"), -1);
    PlayerPrefs::Save();  // outside a batch a save writes at once
    EXPECT_EQ(onDisk("3_level"), 1);
    PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace engine
