#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

#ifdef KESTROVA_PROGRAM
namespace fs = std::filesystem;

bool InPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (!folder.empty() && fs::exists(fs::path(folder) / program)) {
            return true;
        }
    }
    return false;
}

std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A run of window_smoke.sh in MODE under Xvfb, in its own data folder.
class WindowSmokeTest : public testing::Test {
protected:
    void SetUp() override {
        if (!InPath("xvfb-run") || !InPath("xdotool") || !InPath("xprop")) {
            GTEST_SKIP() << "xvfb-run, xdotool or xprop is not installed (packages xvfb, "
                            "xdotool, x11-utils)";
        }
        fs::remove_all(data);
        fs::create_directories(data);
    }
    void TearDown() override { fs::remove_all(data); }

    // The script's exit code; skips the test when Xvfb cannot run here.
    int RunScript(const std::string& mode) {
        // Display numbers start at a number of this process's own: test runs side by side
        // would otherwise race for the same free display. A window that never came is tried
        // once more.
        const std::string command = "xvfb-run -a -n " + std::to_string(100 + ::getpid() % 800) +
                                    " -s '-screen 0 1280x1024x24' bash " +
                                    Quoted(WINDOW_SMOKE_SCRIPT) + " " + Quoted(KESTROVA_PROGRAM) +
                                    " " + Quoted(data) + " " + mode + " > " +
                                    Quoted(data / "xvfb.out") + " 2>&1";
        int code = -1;
        for (int attempt = 0; attempt < 2 && code != 0; ++attempt) {
            const int status = std::system(command.c_str());
            code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            if (code != 4) {
                break;
            }
        }
        xvfbRan = fs::exists(data / "x-started");
        return code;
    }

    const fs::path data =
        fs::temp_directory_path() / ("kestrova_window_smoke_" + std::to_string(::getpid()));
    bool xvfbRan = false;
};

// xdotool clicks the demo scene's tap button and the scene's log line shows it reacted.
TEST_F(WindowSmokeTest, AClickOnTheDemoWindowReachesItsButton) {
    const int code = RunScript("click");
    if (!xvfbRan) {
        GTEST_SKIP() << "Xvfb cannot run here: " << ReadAll(data / "xvfb.out");
    }
    const std::string log = ReadAll(data / "kestrova.log");
    EXPECT_EQ(code, 0) << "3: no reaction, 4: no window, 5: no scene\n"
                       << ReadAll(data / "program.out");
    EXPECT_NE(log.find("DemoScene: tap button clicked"), std::string::npos) << log;
}

// Docks tie a window to its launcher by comparing the entry's StartupWMClass with the
// window's WM_CLASS, letter for letter.
TEST_F(WindowSmokeTest, TheWindowsClassIsTheOneTheLauncherEntryNames) {
    const std::string entry = ReadAll(KESTROVA_DESKTOP_ENTRY);
    const std::string key = "\nStartupWMClass=";
    const std::size_t at = entry.find(key);
    ASSERT_NE(at, std::string::npos) << entry;
    const std::size_t from = at + key.size();
    const std::string wmClass = entry.substr(from, entry.find('\n', from) - from);

    const int code = RunScript("class");
    if (!xvfbRan) {
        GTEST_SKIP() << "Xvfb cannot run here: " << ReadAll(data / "xvfb.out");
    }
    ASSERT_EQ(code, 0) << "4: no window, 5: no scene\n" << ReadAll(data / "program.out");
    // xprop prints: WM_CLASS(STRING) = "instance", "class"
    const std::string shown = ReadAll(data / "wm-class");
    EXPECT_NE(shown.find(", \"" + wmClass + "\"\n"), std::string::npos)
        << "StartupWMClass=" << wmClass << ", window: " << shown;
}
#else
TEST(WindowSmokeTest, NeedsTheProgram) {
    GTEST_SKIP() << "the program is not part of this build (no app folder)";
}
#endif

}  // namespace
