/*
 * Checks how resource names without an extension are turned into files below the assets folder.
 * LoadText and FindPicture each try their own list of extensions in a fixed order and give nullopt
 * when nothing fits. A missing resource is silent, while a path that leaves the folder is refused
 * with a warning.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/ScopedLogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class ResourcesTest : public testing::Test {
protected:
    // The assets folder is a static setting of Application, so each test points it at its own
    // folder and TearDown clears it for the tests that follow.
    void SetUp() override { Application::SetAssetsFolder(assets.path()); }
    void TearDown() override { Application::SetAssetsFolder({}); }

    test_support::TempFolder assets;
    ScopedLogCapture log;
};

TEST_F(ResourcesTest, LoadTextTriesTheTextExtensionsInOrder) {
    // Both files fit the same name, so the result shows that .xml is tried before .txt.
    assets.Write("InGameTranslations/en_strings.xml", "<resources/>");
    assets.Write("InGameTranslations/en_strings.txt", "not this one");
    assets.Write("Data/list.json", "[1, 2]");
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    assets.Write("Data/blob.bytes", std::string("\0\1\2", 3));
    assets.Write("Data/plain", "no extension");
    assets.Write("Data/notes.txt", "notes");

    EXPECT_EQ(Resources::LoadText("InGameTranslations/en_strings"), "<resources/>");
    EXPECT_EQ(Resources::LoadText("Data/list"), "[1, 2]");
    EXPECT_EQ(Resources::LoadText("Data/blob"), std::string("\0\1\2", 3));
    EXPECT_EQ(Resources::LoadText("Data/plain"), "no extension");
    EXPECT_EQ(Resources::LoadText("Data/notes"), "notes");
    EXPECT_EQ(Resources::LoadText("Data/missing"), std::nullopt);
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(ResourcesTest, FindPictureTriesThePictureExtensionsInOrder) {
    // Here .jpg wins over .svg although both exist.
    assets.Write("Game/Tessarin/310x310/ada.jpg", "jpg");
    assets.Write("Game/Tessarin/310x310/ada.svg", "svg");
    assets.Write("MoreGames/logo_en.svg", "svg");
    assets.Write("MoreGames/logo_pl.jpeg", "jpeg");
    assets.Write("MoreGames/logo_de.txt", "text is no picture");

    EXPECT_EQ(Resources::FindPicture("Game/Tessarin/310x310/ada"),
              assets.path() / "Game/Tessarin/310x310/ada.jpg");
    EXPECT_EQ(Resources::FindPicture("MoreGames/logo_en"), assets.path() / "MoreGames/logo_en.svg");
    EXPECT_EQ(Resources::FindPicture("MoreGames/logo_pl"),
              assets.path() / "MoreGames/logo_pl.jpeg");
    EXPECT_EQ(Resources::FindPicture("MoreGames/logo_de"), std::nullopt);
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(ResourcesTest, PathsLeavingTheAssetsFolderAreRefused) {
    test_support::TempFolder outside;
    outside.Write("secret.txt", "secret");
    // Covers an absolute path, a climb into a neighbouring folder, a climb after a valid first
    // step, the bare parent and an empty name. In "Data/../../secret" the first ".." only returns
    // to the assets folder; the second one leaves it.
    const std::string escapes[] = {
        (outside.path() / "secret").string(),
        "../" + outside.path().filename().string() + "/secret",
        "Data/../../secret",
        "..",
        "",
    };
    for (const std::string& path : escapes) {
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(Resources::FindPicture(path), std::nullopt) << path;
    }
    // Both functions warn once for each path: 2 * 5 = 10.
    EXPECT_EQ(log.Count(LogLevel::Warning, "must stay inside the assets folder"),
              2 * static_cast<int>(std::size(escapes)));
}

TEST_F(ResourcesTest, DotsInsideNamesAreNotEscapes) {
    // The name asked for is "Data/..hidden." and .txt is added to it. Two dots climb only when
    // they are a whole path part, so a plain search for ".." would wrongly refuse this file.
    assets.Write("Data/..hidden..txt", "dots");
    EXPECT_EQ(Resources::LoadText("Data/..hidden."), "dots");
}

}  // namespace
}  // namespace engine
