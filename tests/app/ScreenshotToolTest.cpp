// The developer's screenshot tool in the program (--screenshot-tool), driven as the developer
// drives it: its keys and its control panel's buttons.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/QuotedText.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using test_support::Quoted;

// Ends in a slash, so a control's path below the panel can be appended directly.
constexpr const char* PANEL = "ScreenshotControlPanel/Controls/";

TEST(ScreenshotTool, TheKeysAndThePanelTakePicturesInTheLanguageChosen) {
    test_support::TempFolder folder;
    const fs::path data = folder.path() / "data";
    const std::string panel(PANEL);
    // Adjacent literals are joined before any + is applied, and panel is a std::string, so each +
    // has a string operand. With the bare PANEL pointer the first + would not compile.
    const fs::path script = folder.Write("tool.txt",
                                         "wait 1\n"
                                         "key Period\n"  // the next language: the first
                                         "wait 1\n"
                                         "key P\n"
                                         "wait 1.5\n"
                                         "tap " +
                                             panel +
                                             "Minimalized/MaximalizeButton\n"
                                             "step 2\n"
                                             "tap " +
                                             panel +
                                             "Maximalized/LanPlus\n"
                                             "wait 1\n"
                                             "tap " +
                                             panel +
                                             "Maximalized/Single\n"
                                             "wait 1.5\n");
    // The order of --screenshot-languages decides what the next language is, so it must agree with
    // the script and the checks. 2>&1 comes after the redirection to run.out, which sends both
    // streams there.
    const std::string command =
        Quoted(KESTROVA_PROGRAM) + " --headless --screenshot-tool --data-dir " +
        Quoted(data.string()) +
        " --screenshot-languages ENGLISH,JAPANESE --screenshot-sizes 540x960 --script " +
        Quoted(script.string()) + " > " + Quoted((folder.path() / "run.out").string()) + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The command names no picture folder, so the tool is expected to use one inside the data
    // folder, with a subfolder for each language.
    const fs::path pictures = data / "Screenshots";
    EXPECT_TRUE(fs::exists(pictures / "ENGLISH" / "Kestrova_MainMenuScene_ENGLISH.png"));
    EXPECT_TRUE(fs::exists(pictures / "JAPANESE" / "Kestrova_MainMenuScene_JAPANESE.png"));
}

}  // namespace
