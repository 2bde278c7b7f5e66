/*
 * Measures the mean time of a game frame on a headless driver after a script has brought the game
 * to the wanted screen. PhoneFrameMs starts the game on an empty data directory and waits for its
 * first scene; MeasureFrame then runs the script, lets the screen settle and times a fixed batch
 * of frames. A negative result stands for a failure at any of these stages.
 */
#include "bench/ratios/PhoneFrame.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/CommandLine.h"
#include "app/SceneRegistry.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptRunner.h"

namespace KestrovaBench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int FRAME_RUNS = 200;                          // the mean, as the browser's side takes
constexpr auto LINE_ALLOWED = std::chrono::seconds(30);  // loads run on real-time threads
constexpr double SETTLE_SECONDS = 2.0;                   // fades and the first layouts done

// Steps one frame after each failed try, so the game moves on between tries. The limit is
// wall-clock time, not a frame count.
bool RunUntilHeld(engine::testing::HeadlessDriver& driver, const std::string& line) {
    const auto start = Clock::now();
    while (Clock::now() - start < LINE_ALLOWED) {
        if (engine::testing::RunScriptLine(driver, line).ok) {
            return true;
        }
        driver.Step();
    }
    std::fprintf(stderr, "ratios: \"%s\" never held\n", line.c_str());
    return false;
}

double MeasureFrame(engine::testing::HeadlessDriver& driver, const std::filesystem::path& script) {
    std::ifstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        // Blank lines and lines starting with '#' are skipped; the first line that never holds
        // ends the measurement.
        if (!line.empty() && line.front() != '#' && !RunUntilHeld(driver, line)) {
            return -1;
        }
    }
    driver.RunFor(SETTLE_SECONDS);
    const auto start = Clock::now();
    driver.Step(FRAME_RUNS);
    // Seconds for the whole batch become milliseconds per frame: 1.5 s over 200 frames gives 7.5
    // ms.
    return std::chrono::duration<double>(Clock::now() - start).count() * 1e3 / FRAME_RUNS;
}

}  // namespace

double PhoneFrameMs(int width, int height, const std::filesystem::path& script) {
    engine::ScopedLogCapture quiet;
    const auto dataDir = std::filesystem::temp_directory_path() / "kestrova-ratios-phone";
    std::filesystem::remove_all(dataDir);
    engine::testing::EngineOptions options;
    options.width = width;
    options.height = height;
    options.language = "en";
    options.dataDir = dataDir.string();
    options.vsync = false;
    double frame = -1;
    // The driver lives only inside this if, so it is gone before the data directory is removed
    // below.
    if (auto driver = engine::testing::HeadlessDriver::Start(options)) {
        const Kestrova::App::Options app;
        Kestrova::App::RegisterScenes("en");
        if (Kestrova::App::StartFirstScreen(app) &&
            Kestrova::App::WaitForFirstScene(*driver, app)) {
            frame = MeasureFrame(*driver, script);
        }
    }
    std::filesystem::remove_all(dataDir);
    return frame;
}

}  // namespace KestrovaBench
