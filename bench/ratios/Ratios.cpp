// One table of the game's costs against their floors, measured side by side in one run:
// start-up to the interactive main menu (headless and in a window) against a bare SDL2 +
// SDL_ttf program, a frame of each screen against a replay of that frame's own blits, quiz
// preparation against its SQL on one open connection, peak memory of a whole free game against
// the bare program plus the pictures it shows, and the longest frame of a whole game in a
// window. Run by scripts/bench.sh; times are the best of several runs (the machine is shared).
// The web build's rows (bench/web) come in a file of tab-separated rows (--web-rows FILE); the
// desktop side of their game-screen frame is --phone-frame WxH SCRIPT.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/ratios/CallReplay.h"
#include "bench/ratios/GameTour.h"
#include "bench/ratios/PhoneFrame.h"
#include "bench/ratios/Processes.h"
#include "bench/support/PersonsDatabase.h"
#include "core/KSVRulesSet.h"
#include "database/SQLDatabaseManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/render/Renderer.h"

namespace {

using namespace KestrovaBench;
using Clock = std::chrono::steady_clock;

constexpr int START_RUNS = 7;
constexpr int FRAME_RUNS = 40;
constexpr int QUIZ_RUNS = 20;
constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;
constexpr double MEMORY_TARGET = 1.3;
constexpr double KEPT_TEXTURES_TARGET = 2.0;
constexpr double RATIO_TARGET = 1.5;

struct Row {
    std::string figure;
    double value = -1;  // in the row's unit
    double floor = -1;
    std::string unit;
    double target = 0;  // ratio target; for a row without floor, the value's limit; 0: reported
    std::string note;
};

void Print(const std::vector<Row>& rows) {
    std::printf("%-44s %12s %12s %7s %8s  %s\n", "figure", "value", "floor", "ratio", "target",
                "verdict");
    for (const Row& row : rows) {
        char value[32] = "-";
        char floor[32] = "-";
        char ratio[16] = "-";
        std::string verdict;
        if (row.value >= 0) {
            std::snprintf(value, sizeof value, "%.2f %s", row.value, row.unit.c_str());
        }
        if (row.floor > 0) {
            std::snprintf(floor, sizeof floor, "%.2f %s", row.floor, row.unit.c_str());
        }
        char target[24] = "-";
        if (row.target <= 0) {
            if (row.floor > 0 && row.value >= 0) {
                std::snprintf(ratio, sizeof ratio, "%.2f", row.value / row.floor);
            }
            verdict = row.value < 0 ? "not measured" : "reported";
        } else if (row.floor > 0 && row.value >= 0) {
            const double r = row.value / row.floor;
            std::snprintf(ratio, sizeof ratio, "%.2f", r);
            std::snprintf(target, sizeof target, "%.2f", row.target);
            verdict = r <= row.target
                          ? "met"
                          : "missed by " + std::to_string(r / row.target).substr(0, 4) + "x";
        } else {
            std::snprintf(target, sizeof target, "< %.1f", row.target);
            verdict = row.value < 0 ? "not measured"
                      : row.value < row.target
                          ? "met"
                          : "missed by " + std::to_string(row.value - row.target).substr(0, 5) +
                                " " + row.unit;
        }
        std::printf("%-44s %12s %12s %7s %8s  %s%s%s\n", row.figure.c_str(), value, floor, ratio,
                    target, verdict.c_str(), row.note.empty() ? "" : "; ", row.note.c_str());
    }
}

// Resolves the running binary through Linux's /proc, so children can be started from the same
// executable whatever the working directory is. main picks their job from the first argument.
std::string Self() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// Deletes what an earlier run left under this name and returns the path without creating the
// folder.
std::string DataDir(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir.string();
}

// "software" when the game's log says its window got SDL's software renderer.
std::string WindowRendererOf(const std::string& output) {
    return output.find("Renderer: window renderer 'software'") != std::string::npos ? "software"
                                                                                    : "accelerated";
}

void StartUp(std::vector<Row>& rows) {
    const std::string data = DataDir("kestrova-ratios-start");
    const ProcessRun bareHeadless = BestOf(START_RUNS, {KESTROVA_BARE_PROGRAM}, "shown");
    const ProcessRun gameHeadless = BestOf(
        START_RUNS, {KESTROVA_GAME_PROGRAM, "--headless", "--size", "540x960", "--data-dir", data});
    rows.push_back(
        {"start to main menu, headless", gameHeadless.ok ? gameHeadless.readySeconds * 1e3 : -1,
         bareHeadless.ok ? bareHeadless.readySeconds * 1e3 : -1, "ms", RATIO_TARGET, ""});
    VirtualDisplay display;
    if (!display.usable()) {
        rows.push_back(
            {"start to main menu, window", -1, -1, "ms", RATIO_TARGET, "no display, no Xvfb"});
        return;
    }
    const ProcessRun gameWindow =
        BestOf(START_RUNS, {KESTROVA_GAME_PROGRAM, "--quit-when-shown", "--data-dir", data},
               "WindowLoop: closed");
    // The floor draws with the renderer the game chose, so both pay the same renderer start.
    const std::string renderer = WindowRendererOf(gameWindow.output);
    const ProcessRun bareWindow =
        BestOf(START_RUNS, {KESTROVA_BARE_PROGRAM, "--window", "--renderer", renderer}, "shown");
    rows.push_back({std::string("start to main menu, window") + (display.ours() ? " (Xvfb)" : ""),
                    gameWindow.ok ? gameWindow.readySeconds * 1e3 : -1,
                    bareWindow.ok ? bareWindow.readySeconds * 1e3 : -1, "ms", RATIO_TARGET,
                    "limit 200 ms; both " + renderer + " renderer"});
    const ProcessRun paced = RunProcess({Self(), "--play-window-game"}, "longest ");
    double longest = -1;
    if (paced.ok) {
        std::sscanf(paced.output.c_str() + paced.output.find("longest ") + 8, "%lf", &longest);
    }
    rows.push_back({"longest frame of a whole game, window", longest, -1, "ms", FRAME_BUDGET_MS,
                    "loads included"});
    std::filesystem::remove_all(data);
}

// Plays a tour at each of two sizes. On every screen the tour reports, the callback steps the
// driver 40 times and keeps the smallest step time and the smallest positive replay time as value
// and floor.
void Frames(std::vector<Row>& rows) {
    engine::ScopedLogCapture quiet;
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        GameTour tour(width, height);
        const bool toured = tour.Run([&](std::string_view screen) {
            engine::testing::HeadlessDriver& driver = tour.driver();
            double best = -1;
            double floor = -1;
            for (int run = 0; run < FRAME_RUNS; ++run) {
                // Recording brackets exactly one step, so ReplayFrame repeats only the calls of
                // the frame just timed. The clock starts after recording is switched on and is
                // read before it is switched off.
                StartRecording();
                const auto start = Clock::now();
                driver.Step();
                const double spent = std::chrono::duration<double>(Clock::now() - start).count();
                StopRecording();
                best = best < 0 ? spent : std::min(best, spent);
                const double replay = ReplayFrame();
                if (replay > 0) {
                    floor = floor < 0 ? replay : std::min(floor, replay);
                }
            }
            rows.push_back({"frame, " + std::string(screen) + ", " + std::to_string(width) + "x" +
                                std::to_string(height),
                            best * 1e3, floor * 1e3, "ms", RATIO_TARGET, ""});
        });
        if (!toured) {
            rows.push_back({"frames at " + std::to_string(width) + "x" + std::to_string(height), -1,
                            -1, "ms", RATIO_TARGET, "the tour did not finish"});
        }
    }
}

void QuizPreparation(std::vector<Row>& rows, Kestrova::PrefsValues::AnswerChoices choices,
                     const std::string& figure) {
    engine::ScopedLogCapture quiet;
    PersonsDatabase& database = PersonsDatabase::Get();
    Kestrova::KSVRulesSet rules;
    rules.level = Kestrova::LevelType::LEVEL_UNDEFINED;
    rules.questionsNumber = Kestrova::PrefsValues::QuestionsNumber::FIFTY;
    rules.answersNumber = Kestrova::PrefsValues::AnswersNumber::SIX;
    rules.answerChoices = choices;
    double best = -1;
    std::size_t entries = 0;
    for (int run = 0; run < QUIZ_RUNS; ++run) {
        if (run == 0) {
            StartRecording();
        }
        const auto start = Clock::now();
        entries = database.db().GetPeopleQuizList(rules).size();
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        StopRecording();
        best = best < 0 ? spent : std::min(best, spent);
    }
    const double floor = RunSqlFloor(database.file(), QUIZ_RUNS);
    rows.push_back({figure, entries == 50 ? best * 1e3 : -1, floor * 1e3, "ms", RATIO_TARGET,
                    std::to_string(RecordedSql().size()) + " statements"});
}

// The floor: the bare program at the game's size (a frame of that size is part of showing the
// game), plus every picture the game drew, at its decoded size, each file once.
void Memory(std::vector<Row>& rows) {
    const ProcessRun game = RunProcess({Self(), "--play-free-game"}, "pictures ");
    const ProcessRun bare = BestOf(3, {KESTROVA_BARE_PROGRAM, "--size", "1080x1920"}, "shown");
    double pictures = 0;
    double kept = -1;
    if (game.ok) {
        std::sscanf(game.output.c_str() + game.output.find("pictures ") + 9, "%lf", &pictures);
        std::sscanf(game.output.c_str() + game.output.find("kept ") + 5, "%lf", &kept);
    }
    constexpr double MB = 1024.0 * 1024.0;
    const double floor = bare.peakMegabytes + pictures / MB;
    char note[96];
    std::snprintf(note, sizeof note, "floor: bare %.1f MB + pictures shown %.1f MB",
                  bare.peakMegabytes, pictures / MB);
    rows.push_back({"peak memory, whole free game 1080x1920", game.ok ? game.peakMegabytes : -1,
                    bare.ok ? floor : -1, "MB", MEMORY_TARGET, note});
    // What the renderer keeps to save work on later frames, against one frame of the output
    // (a screen's background bake alone is one): its budgets add up to two frames.
    rows.push_back({"kept textures at the peak, same game", game.ok ? kept / MB : -1,
                    1080.0 * 1920.0 * 4.0 / MB, "MB", KEPT_TEXTURES_TARGET,
                    "bakes, text runs, scaled pictures, corner masks; floor: one frame"});
}

// The children: a whole game in this process, reporting what the parent cannot see.
int PlayFreeGame() {
    engine::ScopedLogCapture quiet;
    GameTour tour(1080, 1920);
    if (!tour.Run([](std::string_view) {})) {
        return 1;
    }
    std::printf("kept %zu\n", tour.peakKeptTextureBytes());
    std::printf("pictures %zu\n", tour.driver().renderer().shownPictureBytes());
    return 0;
}

// figure, value, floor, unit, target, note: tab-separated, one row a line.
void WebRows(std::vector<Row>& rows, const char* file) {
    std::ifstream in(file);
    if (!in) {
        rows.push_back({"web rows", -1, -1, "", 0, std::string("no ") + file});
        return;
    }
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Row row;
        std::string value;
        std::string floor;
        std::string target;
        std::getline(fields, row.figure, '\t');
        std::getline(fields, value, '\t');
        std::getline(fields, floor, '\t');
        std::getline(fields, row.unit, '\t');
        std::getline(fields, target, '\t');
        std::getline(fields, row.note);
        row.value = std::atof(value.c_str());
        row.floor = std::atof(floor.c_str());
        row.target = std::atof(target.c_str());
        rows.push_back(row);
    }
}

int PlayWindowGame() {
    engine::ScopedLogCapture quiet;
    GameTour tour(540, 960, true);
    // Reset after the tour is constructed, so gaps from setting it up are left out while those
    // during play count.
    ResetFrameGaps();
    if (!tour.Run([](std::string_view) {})) {
        return 1;
    }
    std::printf("longest %.2f\n", LongestFrameGap() * 1e3);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Application::SetAssetsFolder(KESTROVA_ASSETS_DIR);
    if (argc > 1 && std::strcmp(argv[1], "--play-free-game") == 0) {
        return PlayFreeGame();
    }
    if (argc > 1 && std::strcmp(argv[1], "--play-window-game") == 0) {
        return PlayWindowGame();
    }
    int width = 0;
    int height = 0;
    if (argc == 4 && std::strcmp(argv[1], "--phone-frame") == 0 &&
        std::sscanf(argv[2], "%dx%d", &width, &height) == 2) {
        const double frame = PhoneFrameMs(width, height, argv[3]);
        std::printf("frame %.3f\n", frame);
        return frame < 0 ? 1 : 0;
    }
    std::vector<Row> rows;
    StartUp(rows);
    Memory(rows);
    Frames(rows);
    QuizPreparation(rows, Kestrova::PrefsValues::AnswerChoices::ANY_PERSON,
                    "quiz of 50 x 6 on 400 persons");
    QuizPreparation(rows, Kestrova::PrefsValues::AnswerChoices::SIMILAR_PERSONS,
                    "quiz of 50 x 6 on 400 persons, similar");
    if (argc == 3 && std::strcmp(argv[1], "--web-rows") == 0) {
        WebRows(rows, argv[2]);
    }
    Print(rows);
    return 0;
}
