/*
 * Tests Application's process-wide settings: folders, system language and the quit flag. Where a
 * setter exists it outranks the environment, which in turn outranks a default. Because this state
 * outlives a test, the tests clear their overrides at the end with an empty path or nullopt, and
 * ScopedEnvironment limits each variable change to its block.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/ScopedLogCapture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using test_support::ScopedEnvironment;

TEST(ApplicationTest, NamesItselfWithTheProjectVersion) {
    EXPECT_EQ(Application::productName(), "Kestrova");
    EXPECT_FALSE(Application::version().empty());
    // Only the form is checked, so raising the version number does not break the test.
    EXPECT_NE(Application::version().find('.'), std::string_view::npos);
}

TEST(ApplicationTest, AssetsFolderComesFromTheSetterTheEnvironmentOrTheBuild) {
    {
        // nullptr unsets the variable. The remaining default depends on the build, so only its
        // last component is compared.
        ScopedEnvironment unset("KESTROVA_ASSETS_DIR", nullptr);
        EXPECT_EQ(Application::assetsFolder().filename(), "assets");
    }
    ScopedEnvironment environment("KESTROVA_ASSETS_DIR", "/opt/kestrova/assets");
    EXPECT_EQ(Application::assetsFolder(), "/opt/kestrova/assets");
    Application::SetAssetsFolder("/tmp/pack");
    EXPECT_EQ(Application::assetsFolder(), "/tmp/pack");
    // An empty path removes the override, and the environment value shows through again.
    Application::SetAssetsFolder({});
    EXPECT_EQ(Application::assetsFolder(), "/opt/kestrova/assets");
}

TEST(ApplicationTest, DataFolderFollowsXdgThenHomeAndIsCreated) {
    test_support::TempFolder folder;
    // HOME stays set for the whole test as the fallback behind XDG_DATA_HOME.
    ScopedEnvironment home("HOME", (folder.path() / "home").c_str());
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", (folder.path() / "xdg").c_str());
        EXPECT_EQ(Application::dataFolder(), folder.path() / "xdg" / "kestrova");
        EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "xdg" / "kestrova"));
    }
    {
        // A relative XDG path is ignored, so the folder falls back to .local/share under HOME.
        ScopedEnvironment relative("XDG_DATA_HOME", "relative/path");
        EXPECT_EQ(Application::dataFolder(), folder.path() / "home/.local/share/kestrova");
        EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "home/.local/share/kestrova"));
    }
    Application::SetDataFolder(folder.path() / "chosen");
    // A folder set by hand is used as it is, with no "kestrova" appended.
    EXPECT_EQ(Application::dataFolder(), folder.path() / "chosen");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "chosen"));
    Application::SetDataFolder({});
}

TEST(ApplicationTest, DataFolderThatCannotBeCreatedIsLogged) {
    test_support::TempFolder folder;
    // A regular file stands where the parent folder should be, so creating "data" below it fails
    // whatever the user's permissions.
    const auto blocker = folder.Write("file", "not a folder");
    ScopedLogCapture log;
    Application::SetDataFolder(blocker / "data");
    EXPECT_EQ(Application::dataFolder(), blocker / "data");
    // One error in total, although the folder was both set and read.
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot create the data folder"), 1);
    Application::SetDataFolder({});
}

TEST(ApplicationTest, SystemLanguageReadsLocaleVariablesInPosixOrder) {
    // Pins all three variables, so the locale of the machine running the test cannot leak in.
    ScopedEnvironment all("LC_ALL", nullptr);
    ScopedEnvironment messages("LC_MESSAGES", nullptr);
    ScopedEnvironment lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German);
    {
        ScopedEnvironment set("LC_MESSAGES", "zh_TW.UTF-8");
        EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
        // LC_ALL beats LC_MESSAGES, which beat LANG above. Both changes end with the block.
        ScopedEnvironment wins("LC_ALL", "pl_PL.UTF-8");
        EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Polish);
    }
    Application::SetSystemLanguageOverride(SystemLanguage::Japanese);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
    Application::SetSystemLanguageOverride(std::nullopt);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German);
    // Hides the outer LANG. Locals are destroyed in reverse order, so this one is undone before
    // the outer one.
    ScopedEnvironment none("LANG", nullptr);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Unknown);
}

TEST(ApplicationTest, QuitRaisesTheFlagTheMainLoopReads) {
    // The flag is shared by the whole process, so it is cleared before and after.
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::ClearQuitRequest();
}

}  // namespace
}  // namespace engine
