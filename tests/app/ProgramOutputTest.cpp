// The program's own output for a player's or a script's mistake: each fault said once, in words
// that name it, and nothing else reported as failing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a run that left no stderr.txt fails
// later, at the count of saidOnce.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa". The fragment must not be empty, since an empty one matches at every
// position and gives the text's length plus one.
int Occurrences(const std::string& text, const std::string& fragment) {
    int count = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos;
         at = text.find(fragment, at + 1)) {
        ++count;
    }
    return count;
}

struct OutputCase {
    const char* name;
    // Joined to the shell command unquoted, so "--game fre" reaches the program as two arguments.
    const char* arguments;  // after --headless --data-dir
    const char* script;     // written to run.txt when not empty
    const char* saidOnce;
    const char* notSaid;
};

// GoogleTest finds this by argument type and prints the case's name in a failure instead of the
// struct's raw bytes.
void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgramOutputTest : public testing::TestWithParam<OutputCase> {};

TEST_P(ProgramOutputTest, SaysTheFaultOnceAndNothingMore) {
    const OutputCase& c = GetParam();
    const test_support::TempFolder folder;
    // Written for an empty script as well; only the --script option below depends on the text.
    const fs::path script = folder.Write("run.txt", c.script);
    const fs::path data = folder.path() / "data";
    const fs::path err = folder.path() / "stderr.txt";
    // The dummy SDL drivers let the program run without a display or sound device. Standard output
    // is dropped, so the counts below see standard error alone.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                std::string(KESTROVA_PROGRAM) + "' --headless --data-dir '" +
                                data.string() + "' " + c.arguments +
                                (*c.script != '\0' ? " --script '" + script.string() + "'" : "") +
                                " > /dev/null 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, and WEXITSTATUS means something only once WIFEXITED
    // holds.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    const std::string said = ReadAll(err);
    EXPECT_EQ(Occurrences(said, c.saidOnce), 1) << said;
    EXPECT_EQ(Occurrences(said, c.notSaid), 0) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ProgramOutputTest,
    testing::Values(
        OutputCase{"GameMistyped", "--game fre", "", "'--game fre' is not 'free'", "did not load"},
        OutputCase{"ScriptLineFails", "--scene DemoScene", "expect-text DemoCanvas/Subtitle Nope\n",
                   "run.txt:1: \"DemoCanvas/Subtitle\" shows", "did not load"},
        OutputCase{"ExpectVisibleOnAMissingPath", "--scene DemoScene",
                   "expect-visible DemoCanvas/Nowhere\n", "no object \"DemoCanvas/Nowhere\"",
                   "is not visible"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
