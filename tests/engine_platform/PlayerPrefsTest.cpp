#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
