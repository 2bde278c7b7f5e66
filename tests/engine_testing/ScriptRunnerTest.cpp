/*
 * Feeds the script runner whole sessions, single lines and files, and checks its effect on the
 * demo scene and its reports. The fixture starts an engine with a data folder of its own and only
 * registers the demo scene, so each script has to load it first. Results come back as an ok flag
 * with a list of failures for a script, or with one failure and an output text for a single line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/testing/DemoScene.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptRunner.h"

namespace {

using engine::testing::RunScript;
using engine::testing::RunScriptText;
using testing::ElementsAre;
using testing::HasSubstr;

class ScriptRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::testing::EngineOptions options;
        options.language = "en";
        options.dataDir = dataDir;
        driver = engine::testing::HeadlessDriver::Start(options);
        ASSERT_NE(driver, nullptr);
        engine::testing::RegisterDemoScene();
    }
    void TearDown() override {
        // The engine goes first, so that it no longer uses the data folder when the folder is
        // deleted.
        driver.reset();
        std::filesystem::remove_all(dataDir);
    }

    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / "kestrova_script_runner_test";
    std::unique_ptr<engine::testing::HeadlessDriver> driver;
};

TEST_F(ScriptRunnerTest, APlayerSessionRunsAndItsExpectationsHold) {
    // The tree command prints to standard output, so the capture has to begin before the script
    // runs.
    testing::internal::CaptureStdout();
    // The expected text may stand bare or in quotes; the session uses both forms.
    const auto result = RunScriptText(*driver, R"(# a short session
load DemoScene
expect-text DemoCanvas/TapCount Taps: 0
tap DemoCanvas/TapButton
wait 0.5
expect-text DemoCanvas/TapCount "Taps: 1"
tap DemoCanvas/OpenPanelButton
expect-visible DemoCanvas/Panel
tree DemoCanvas/Panel
key back
expect-hidden DemoCanvas/Panel
step 2
shot shots/session.png
)");
    EXPECT_TRUE(result.ok) << testing::PrintToString(result.failures);
    const std::string printed = testing::internal::GetCapturedStdout();
    // Thirteen lines are written, but the comment line is not counted as run.
    EXPECT_EQ(result.linesRun, 12);
    EXPECT_THAT(printed, HasSubstr("tap  DemoCanvas/Panel/Card/CloseButton"));
    EXPECT_THAT(printed, testing::Not(HasSubstr("DemoCanvas/TapButton"))) << "not under the path";
    // The relative path of the shot is taken from the engine's data folder, and its missing
    // subfolder is created.
    EXPECT_TRUE(std::filesystem::exists(dataDir / "shots/session.png"));
}

TEST_F(ScriptRunnerTest, ASessionPlaysWithKeysAlone) {
    // Tab and two downs bring the focus to the tap button, where enter and space each click once.
    // Shift+tab then moves it to a control that changes the language, which the subtitle shows.
    const auto result = RunScriptText(*driver, R"(load DemoScene
key tab
key down
key down
key enter
expect-text DemoCanvas/TapCount Taps: 1
key space
expect-text DemoCanvas/TapCount Taps: 2
key shift+tab
key enter
expect-text DemoCanvas/Subtitle 简体中文
)");
    EXPECT_TRUE(result.ok) << testing::PrintToString(result.failures);
}

TEST_F(ScriptRunnerTest, EveryFailedLineIsReportedWithItsNumber) {
    const auto result = RunScriptText(*driver,
                                      "load DemoScene\n"
                                      "expect-text DemoCanvas/TapCount Taps: 5\n"
                                      "tap DemoCanvas/Missing\n"
                                      "tap DemoCanvas/Panel/Card/CloseButton\n"
                                      "step nan\n"
                                      "wait nan\n"
                                      "tree DemoCanvas/Missing\n"
                                      "wait soon\n"
                                      "key shift+nokey\n"
                                      "jump\n"
                                      "expect-visible DemoCanvas/Panel\n"
                                      "expect-visible DemoCanvas/Missing\n",
                                      "session.txt");
    EXPECT_FALSE(result.ok);
    // ElementsAre also fixes number and order, so a line reported twice or skipped fails the test.
    EXPECT_THAT(
        result.failures,
        ElementsAre(HasSubstr("session.txt:2: \"DemoCanvas/TapCount\" shows \"Taps: 0\""),
                    HasSubstr("session.txt:3: cannot tap \"DemoCanvas/Missing\""),
                    HasSubstr("session.txt:4: cannot tap \"DemoCanvas/Panel/Card/"
                              "CloseButton\": it is inactive in the hierarchy"),
                    HasSubstr("session.txt:5: step needs"), HasSubstr("session.txt:6: wait needs"),
                    HasSubstr("session.txt:7: no object"), HasSubstr("session.txt:8:"),
                    HasSubstr("session.txt:9: unknown key \"nokey\" in \"shift+nokey\""),
                    HasSubstr("session.txt:10: unknown"),
                    HasSubstr("session.txt:11: \"DemoCanvas/Panel\" is not visible"),
                    HasSubstr("session.txt:12: no object \"DemoCanvas/Missing\"")));
}

TEST_F(ScriptRunnerTest, WherePrintsAVisibleObjectsCentreWhereAPointerWouldTouchIt) {
    using engine::testing::RunScriptLine;
    ASSERT_TRUE(RunScriptLine(*driver, "load DemoScene").ok);
    const auto where = RunScriptLine(*driver, "where DemoCanvas/TapButton");
    ASSERT_TRUE(where.ok) << where.failure;
    float x = 0.f;
    float y = 0.f;
    ASSERT_EQ(std::sscanf(where.output.c_str(), "%f %f", &x, &y), 2) << where.output;
    // The command prints window coordinates while CenterOf answers in canvas units, so the point
    // is converted back before comparing. The tolerance of 2 leaves room for what the conversions
    // lose.
    const engine::PointF back = driver->renderer().WindowToCanvas({x, y});
    const auto centre = driver->CenterOf("DemoCanvas/TapButton");
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(back.x, centre->x, 2.f);
    EXPECT_NEAR(back.y, centre->y, 2.f);

    const struct {
        const char* line;
        const char* failure;
    } refused[] = {
        {"where DemoCanvas/Panel", "is not visible"},
        {"where DemoCanvas/Missing", "no object"},
        {"where", "needs a path"},
    };
    // A refused line must leave its output empty, so that a caller cannot take leftover text for a
    // position.
    for (const auto& c : refused) {
        const auto result = RunScriptLine(*driver, c.line);
        EXPECT_FALSE(result.ok) << c.line;
        EXPECT_THAT(result.failure, HasSubstr(c.failure)) << c.line;
        EXPECT_TRUE(result.output.empty()) << c.line;
    }
}

TEST_F(ScriptRunnerTest, AScriptFileIsReadAndAMissingOneFails) {
    std::filesystem::create_directories(dataDir);
    const auto file = dataDir / "script.txt";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is read. Its CRLF endings must be stripped, or the expected text would be
    // "English" plus a carriage return and never match.
    std::ofstream(file) << "load DemoScene\r\nexpect-text DemoCanvas/Subtitle English\r\n";
    EXPECT_TRUE(RunScript(*driver, file).ok);
    EXPECT_FALSE(RunScript(*driver, dataDir / "missing.txt").ok);
}

}  // namespace
