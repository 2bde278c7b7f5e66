#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RendererChoice.h"

namespace Kestrova::App {

// Window and canvas sides the program accepts, in pixels.
inline constexpr int MIN_SIDE_PX = 64;
inline constexpr int MAX_SIDE_PX = 8192;

// A store picture's resolution.
struct StoreSize {
    int width = 0;
    int height = 0;
    bool operator==(const StoreSize&) const = default;
};

// What the program was asked to do, read from its command line.
struct Options {
    bool headless = false;
    int width = 540;  // window or headless canvas size in pixels
    int height = 960;
    std::string
        language;  // device language override ("pl", "ja", "zh-rCN" ...); empty: the system's
    std::string dataDir;     // writable data folder; empty: the default
    std::string scriptFile;  // headless driver script
    std::string portraitsDir;
    std::string scene;           // a scene to show instead of a game
    std::string game;            // a game to start: "free" or "level N"; empty: the main menu
    std::string challenge;       // a friend's challenge link to play; empty: none
    std::string screenshotsDir;  // the store pictures' folder; set: the store run, headless
    std::vector<std::string> screenshotLanguages;  // GameLanguages names; empty: all
    std::vector<StoreSize> screenshotSizes;        // empty: the store resolutions
    std::vector<std::string> screenshotScreens;    // scene names; empty: every screen
    bool screenshotTool = false;    // the game with the keyboard-driven tool and its panel
    std::string adFill = "always";  // how often the advert stand-in has an advert
    bool adTestMode = false;        // the advert SDK's test units in place of the game's own
    bool sizeGiven = false;         // --size was on the command line
    bool quitWhenShown = false;     // quit once the first screen is shown (start-up timing)
    // The window's renderer; unset: KESTROVA_RENDERER from the environment, else auto.
    std::optional<engine::RendererChoice> renderer;
    bool showHelp = false;
    bool showVersion = false;
    bool verbose = false;        // with --version: the build's settings too
    int soakGames = 0;           // headless: a random player plays this many games
    std::uint32_t seed = 1;      // the random player's seed
    bool checkProgress = false;  // load the store, check the stored progress, exit
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string_view>& args);

// The window's renderer: the command line's, else the environment's KESTROVA_RENDERER (a bad
// value there is logged and read as auto), else auto.
engine::RendererChoice WindowRenderer(const Options& options, const char* environmentValue);

// The usage text printed by --help and after a bad argument: every option the parser reads.
std::string UsageText(std::string_view programName);

}  // namespace Kestrova::App
