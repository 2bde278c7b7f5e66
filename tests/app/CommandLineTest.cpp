/*
 * Checks the command line parser through its result, which holds either options or an error
 * message. A table of refused argument lists shares one parameterised test; the accepted ones have
 * tests of their own that compare the parsed fields. Another test holds the parser and the help
 * text together, and the last one covers the order in which the renderer is chosen. Nothing here
 * starts the program.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Kestrova::App::ParseCommandLine;

// The name becomes the end of the test's name, so it must be unique in the table and made of
// letters and digits only.
struct BadArgsCase {
    const char* name;
    // These are views, which is fine for string literals; a temporary string would be gone before
    // the test runs.
    std::vector<std::string_view> args;
};

class BadArgsTest : public testing::TestWithParam<BadArgsCase> {};

// Both sides are checked, so a refusal without a text to show fails too.
TEST_P(BadArgsTest, AreRefusedWithAMessage) {
    const auto result = ParseCommandLine(GetParam().args);
    EXPECT_FALSE(result.options.has_value());
    EXPECT_FALSE(result.error.empty());
}

// Some cases are about combinations, not single values: a script needs --headless, --verbose needs
// --version, and --screenshot-tool does not go with --screenshots. A list of "," has no entries
// and is refused, and a size must be numbers to its end, so "540x960px" fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadArgsTest,
    testing::Values(BadArgsCase{"Unknown", {"--fly"}}, BadArgsCase{"SizeWithoutValue", {"--size"}},
                    BadArgsCase{"SizeNotNumbers", {"--size", "wide"}},
                    BadArgsCase{"SizeTrailingText", {"--size", "540x960px"}},
                    BadArgsCase{"SizeTooSmall", {"--size", "0x960"}},
                    BadArgsCase{"ScriptNeedsHeadless", {"--script", "a.txt"}},
                    BadArgsCase{"ScreenshotsWithoutFolder", {"--screenshots"}},
                    BadArgsCase{"ScreenshotSizesBad", {"--screenshot-sizes", "540x960,big"}},
                    BadArgsCase{"ScreenshotLanguagesEmpty", {"--screenshot-languages", ","}},
                    BadArgsCase{"ScreenshotLanguageUnknown",
                                {"--screenshot-languages", "ENGLISH,CHINESE_SIMPLIFIED"}},
                    BadArgsCase{"RendererUnknown", {"--renderer", "opengl"}},
                    BadArgsCase{"RendererWithoutValue", {"--renderer"}},
                    BadArgsCase{"VerboseWithoutVersion", {"--verbose"}},
                    BadArgsCase{"ToolAndStoreRun", {"--screenshot-tool", "--screenshots", "s"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same --script that is refused alone is accepted here, because --headless comes with it.
TEST(CommandLine, ReadsADriverRun) {
    const auto result = ParseCommandLine({"--headless", "--size", "1080x1920", "--lang", "ja",
                                          "--data-dir", "/tmp/d", "--script", "run.txt"});
    ASSERT_TRUE(result.options.has_value()) << result.error;
    EXPECT_TRUE(result.options->headless);
    EXPECT_EQ(result.options->width, 1080);
    EXPECT_EQ(result.options->height, 1920);
    EXPECT_EQ(result.options->language, "ja");
    EXPECT_EQ(result.options->dataDir, "/tmp/d");
    EXPECT_EQ(result.options->scriptFile, "run.txt");
    // sizeGiven tells a size from the command line apart from the default one, even if the numbers
    // were equal.
    EXPECT_TRUE(result.options->sizeGiven);
}

// Every option the parser reads, with a value it accepts: each one is read and each one is in
// the --help text.
TEST(CommandLine, TheHelpTextListsEveryOptionThatIsRead) {
    // A new option needs a row here, with the arguments that make it valid: --verbose is refused
    // alone, so it brings --version. The option's own name must come first, as args[0] is what is
    // looked up in the help text.
    const std::vector<std::vector<std::string_view>> options = {
        {"--help"},
        {"-h"},
        {"--version"},
        {"--headless"},
        {"--size", "540x960"},
        {"--lang", "pl"},
        {"--data-dir", "/tmp/d"},
        {"--portraits", "/p"},
        {"--scene", "DemoScene"},
        {"--game", "free"},
        {"--screenshots", "/tmp/s"},
        {"--screenshot-languages", "ENGLISH"},
        {"--screenshot-sizes", "540x960"},
        {"--screenshot-screens", "MainMenuScene"},
        {"--renderer", "software"},
        {"--verbose", "--version"},
        {"--screenshot-tool"},
    };
    const std::string usage = Kestrova::App::UsageText("kestrova");
    for (const auto& args : options) {
        EXPECT_TRUE(ParseCommandLine(args).options.has_value()) << args[0];
        const std::string name(args[0]);
        // The space or comma after the name makes it a whole word. Without it "-h" would be found
        // inside "--help" and pass even if the help left it out.
        EXPECT_TRUE(usage.find(name + " ") != std::string::npos ||
                    usage.find(name + ",") != std::string::npos)
            << name;
    }
    // --script has no row above, since it is refused without --headless.
    EXPECT_NE(usage.find("--script FILE"), std::string::npos);
    EXPECT_TRUE(ParseCommandLine({"--version"}).options->showVersion);
    EXPECT_FALSE(ParseCommandLine({}).options->showVersion);
    EXPECT_FALSE(ParseCommandLine({}).options->sizeGiven);
}

// An empty entry between two commas is dropped: "ENGLISH,,POLISH" gives two languages. The order
// of each list is kept.
TEST(CommandLine, ReadsAStoreRunWithItsLists) {
    const auto result = ParseCommandLine(
        {"--screenshots", "shots", "--screenshot-languages", "ENGLISH,,POLISH",
         "--screenshot-sizes", "540x960,1536x2048", "--screenshot-screens", "GameScene"});
    ASSERT_TRUE(result.options.has_value()) << result.error;
    EXPECT_EQ(result.options->screenshotsDir, "shots");
    // No --headless was given; --screenshots turns it on.
    EXPECT_TRUE(result.options->headless);
    EXPECT_EQ(result.options->screenshotLanguages, (std::vector<std::string>{"ENGLISH", "POLISH"}));
    EXPECT_EQ(result.options->screenshotSizes,
              (std::vector<Kestrova::App::StoreSize>{{540, 960}, {1536, 2048}}));
    EXPECT_EQ(result.options->screenshotScreens, std::vector<std::string>{"GameScene"});
}

// "level" takes the next argument as its number and both are stored as one string, "level 3".
// Without the number it is refused.
TEST(CommandLine, ReadsTheGameToStart) {
    const auto level = ParseCommandLine({"--game", "level", "3"});
    ASSERT_TRUE(level.options.has_value()) << level.error;
    EXPECT_EQ(level.options->game, "level 3");
    EXPECT_FALSE(ParseCommandLine({"--game", "level"}).options.has_value());
}

// No arguments at all is a valid command line, not an error.
TEST(CommandLine, DefaultsToTheMainMenuInAPhoneWindow) {
    const auto result = ParseCommandLine({});
    ASSERT_TRUE(result.options.has_value());
    EXPECT_FALSE(result.options->headless);
    EXPECT_EQ(result.options->width, 540);
    EXPECT_EQ(result.options->height, 960);
    EXPECT_EQ(result.options->game, "");
    EXPECT_FALSE(result.options->quitWhenShown);
}

TEST(CommandLine, ReadsAStartUpTimingRun) {
    const auto result = ParseCommandLine({"--quit-when-shown"});
    ASSERT_TRUE(result.options.has_value()) << result.error;
    EXPECT_TRUE(result.options->quitWhenShown);
    // Unlike --screenshots, this option leaves the window on.
    EXPECT_FALSE(result.options->headless);
}

// The command line's renderer wins over the environment's; a bad environment value is auto.
TEST(CommandLine, TakesTheWindowRendererFromTheCommandLineThenTheEnvironment) {
    using engine::RendererChoice;
    using Kestrova::App::WindowRenderer;
    const auto given = ParseCommandLine({"--renderer", "accelerated"});
    ASSERT_TRUE(given.options.has_value()) << given.error;
    // The second argument is the environment's value, and it loses here.
    EXPECT_EQ(WindowRenderer(*given.options, "software"), RendererChoice::Accelerated);
    const auto none = ParseCommandLine({});
    ASSERT_TRUE(none.options.has_value());
    EXPECT_EQ(WindowRenderer(*none.options, "software"), RendererChoice::Software);
    // Null is what getenv gives for an unset variable; it counts the same as an empty or unknown
    // value.
    EXPECT_EQ(WindowRenderer(*none.options, nullptr), RendererChoice::Auto);
    EXPECT_EQ(WindowRenderer(*none.options, ""), RendererChoice::Auto);
    EXPECT_EQ(WindowRenderer(*none.options, "fast"), RendererChoice::Auto);
}

}  // namespace
