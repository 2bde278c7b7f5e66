#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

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

// The program in a real X window (Xvfb): xdotool clicks the demo scene's tap button and the
// scene's log line shows it reacted.
TEST(WindowSmokeTest, AClickOnTheDemoWindowReachesItsButton) {
#ifndef KESTROVA_PROGRAM
    GTEST_SKIP() << "the program is not part of this build (no app folder)";
#else
    if (!InPath("xvfb-run") || !InPath("xdotool")) {
        GTEST_SKIP() << "xvfb-run or xdotool is not installed (packages xvfb, xdotool)";
    }
    const fs::path data =
        fs::temp_directory_path() / ("kestrova_window_smoke_" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    // Display numbers start at a number of this process's own: test runs side by side would
    // otherwise race for the same free display. A window that never came is tried once more.
    const std::string command = "xvfb-run -a -n " + std::to_string(100 + ::getpid() % 800) +
                                " -s '-screen 0 1280x1024x24' bash " + Quoted(WINDOW_SMOKE_SCRIPT) +
                                " " + Quoted(KESTROVA_PROGRAM) + " " + Quoted(data) + " > " +
                                Quoted(data / "xvfb.out") + " 2>&1";
    int code = -1;
    for (int attempt = 0; attempt < 2 && code != 0; ++attempt) {
        const int status = std::system(command.c_str());
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code != 4) {
            break;
        }
    }
    if (!fs::exists(data / "x-started")) {
        const std::string why = ReadAll(data / "xvfb.out");
        fs::remove_all(data);
        GTEST_SKIP() << "Xvfb cannot run here: " << why;
    }
    const std::string log = ReadAll(data / "kestrova.log");
    EXPECT_EQ(code, 0) << "3: no reaction, 4: no window, 5: no scene\n"
                       << ReadAll(data / "program.out");
    EXPECT_NE(log.find("DemoScene: tap button clicked"), std::string::npos) << log;
    fs::remove_all(data);
#endif
}

}  // namespace
