// `cmake --install` into a fresh prefix: the installed files are there, the launcher entry and
// the metainfo pass their validators, and the installed program, started from another folder
// without any hint where its assets are, finds them under its prefix and draws the main menu.
#include <SDL_image.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The shared stem of the icon, launcher and metainfo file names.
constexpr const char* APP_ID = "games.bramwit.kestrova";
// Given to the program as its size and then used to check the picture and place the sampled
// pixels, so these must change together.
constexpr int SHOT_WIDTH = 540;
constexpr int SHOT_HEIGHT = 960;

// Single quotes keep spaces and shell characters in a path literal. The path must not hold a
// single quote itself, as that would end the quoting.
std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// The command's exit code; its output goes to `log`.
int RunCommand(const std::string& command, const fs::path& log) {
    // Errors go to the same log as the output, and each run overwrites the log. A command ended by
    // a signal has no exit code and gives -1, which no check for 0 can mistake for success.
    const int status = std::system((command + " > " + Quoted(log) + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty string, so this can be used in failure messages
// without a check.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads four bytes per pixel in the order red, green, blue, alpha, so the surface must be in
// RGBA32. Rows are stepped by the pitch, which may be larger than the width times 4.
SDL_Color PixelOf(SDL_Surface* rgba, int x, int y) {
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Each test makes its own temporary folder and a complete installation in it, so none sees files
// left by another.
class InstallTest : public testing::Test {
protected:
    void SetUp() override {
        const fs::path log = folder.path() / "install.out";
        // A failed assertion in SetUp keeps the test body from running, so the tests can take a
        // finished installation for granted.
        ASSERT_EQ(RunCommand(Quoted(KESTROVA_CMAKE) + " --install " + Quoted(KESTROVA_BUILD_DIR) +
                          " --prefix " + Quoted(prefix),
                      log),
                  0)
            << ReadAll(log);
    }

    test_support::TempFolder folder;
    // Built from the folder's path, so it has to be declared after the folder.
    fs::path prefix = folder.path() / "prefix";
};

TEST_F(InstallTest, PutsTheProgramAssetsIconsLauncherEntryAndMetainfoInPlace) {
    const fs::path share = prefix / "share";
    const fs::path expected[] = {
        prefix / "bin/kestrova",
        share / "kestrova/quizdatabase.sqlite",
        share / "kestrova/InGameTranslations/ja_strings.xml",
        share / "kestrova/Icons/app_icon.svg",
        share / "kestrova/Sounds/press.wav",
        share / "icons/hicolor/scalable/apps" / (std::string(APP_ID) + ".svg"),
        share / "icons/hicolor/48x48/apps" / (std::string(APP_ID) + ".png"),
        share / "icons/hicolor/256x256/apps" / (std::string(APP_ID) + ".png"),
        share / "applications" / (std::string(APP_ID) + ".desktop"),
        share / "metainfo" / (std::string(APP_ID) + ".metainfo.xml"),
    };
    for (const fs::path& file : expected) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    }
    // Decodes the icon instead of only finding it, to see that its real size agrees with the 48x48
    // folder it lies in.
    SDL_Surface* icon = IMG_Load((share / "icons/hicolor/48x48/apps" /
                                  (std::string(APP_ID) + ".png"))
                                     .c_str());
    ASSERT_NE(icon, nullptr) << IMG_GetError();
    EXPECT_EQ(icon->w, 48);
    EXPECT_EQ(icon->h, 48);
    SDL_FreeSurface(icon);
}

TEST_F(InstallTest, TheLauncherEntryAndTheMetainfoPassTheirValidators) {
    const fs::path share = prefix / "share";
    const fs::path log = folder.path() / "validate.out";
    // A validator that is not installed also gives a nonzero code from the shell, so the message
    // names the package to install.
    EXPECT_EQ(RunCommand("desktop-file-validate " +
                      Quoted(share / "applications" / (std::string(APP_ID) + ".desktop")),
                  log),
              0)
        << "desktop-file-validate (package desktop-file-utils): " << ReadAll(log);
    // Checked without the network, so the result does not depend on whether the links in the file
    // can be reached.
    EXPECT_EQ(RunCommand("appstreamcli validate --no-net " +
                      Quoted(share / "metainfo" / (std::string(APP_ID) + ".metainfo.xml")),
                  log),
              0)
        << "appstreamcli (package appstream): " << ReadAll(log);
}

TEST_F(InstallTest, TheInstalledProgramRunsFromAnotherFolderAndDrawsTheMainMenu) {
    const fs::path elsewhere = folder.path() / "elsewhere";
    const fs::path data = folder.path() / "data";
    fs::create_directories(elsewhere);
    // The temporary stream is closed at the end of this statement, so the script is fully written
    // before the program starts.
    std::ofstream(elsewhere / "run.txt") << "expect-visible MainMenuScene/MainMenuCanvas/PlayButton\n"
                                            "expect-text MainMenuScene/MainMenuCanvas/PlayButton "
                                            "Play\n"
                                            "shot first.png\n";
    const fs::path log = folder.path() / "program.out";
    // The assets variable is removed from the environment, so a value set for the build cannot
    // help the program find its files. The dummy drivers let it run without a display or a sound
    // device.
    const std::string command =
        "cd " + Quoted(elsewhere) +
        " && env -u KESTROVA_ASSETS_DIR SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
        Quoted(prefix / "bin/kestrova") + " --headless --lang en --size " +
        std::to_string(SHOT_WIDTH) + "x" + std::to_string(SHOT_HEIGHT) + " --data-dir " +
        Quoted(data) + " --script run.txt";
    ASSERT_EQ(RunCommand(command, log), 0) << ReadAll(log);
    // The log and the picture are both read from the data folder, not from the folder the program
    // was started in.
    const std::string programLog = ReadAll(data / "kestrova.log");
    EXPECT_NE(programLog.find("kestrova: assets from " + (prefix / "share/kestrova").string()),
              std::string::npos)
        << programLog;

    SDL_Surface* shot = IMG_Load((data / "first.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // A loaded PNG may come in another pixel layout; PixelOf needs this one.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, SHOT_WIDTH);
    EXPECT_EQ(rgba->h, SHOT_HEIGHT);
    // The gold Play button on the menu's ink.
    const SDL_Color play = PixelOf(rgba, SHOT_WIDTH / 2 + 150, 402);
    // The point is x = 270 + 150 = 420, y = 402. Bounds are used instead of an exact colour: much
    // red and green with little blue is gold.
    EXPECT_GT(play.r, 200);
    EXPECT_GT(play.g, 150);
    EXPECT_LT(play.b, 120);
    // Near the left edge at half height, x = 10 and y = 480, where only the dark background is
    // expected.
    const SDL_Color ink = PixelOf(rgba, 10, SHOT_HEIGHT / 2);
    EXPECT_LT(ink.r, 60);
    SDL_FreeSurface(rgba);
}

}  // namespace
