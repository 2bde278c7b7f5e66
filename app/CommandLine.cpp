/*
 * Turns the command line into an Options value or an error text. ParseCommandLine walks the
 * arguments once, using small helpers for sizes, counts and lists, and gives up at the first bad
 * one. Only after the walk does it check which options may stand together. WindowRenderer later
 * weighs the parsed renderer against the environment, and UsageText describes the options by hand,
 * so a change to the parser needs a matching change there.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>

#include "core/GameLanguages.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/sdk/ads/AdFill.h"

namespace Kestrova::App {

namespace {

// Splits at the first 'x' and needs a whole number within MIN_SIDE_PX to MAX_SIDE_PX on both
// sides: "1080x1920" gives 1080 and 1920, while "540x960x2" fails because "960x2" is not read to
// its end. A failure can leave the outputs changed: "40x960" stores 40 in width before the range
// check refuses it, so callers must drop them.
bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    auto parse = [](std::string_view part, int& out) {
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        // from_chars stops without an error at the first character that is not a digit, so the end
        // pointer has to be compared too; otherwise "540px" would pass as 540. An overflowing
        // number is caught by ec.
        return ec == std::errc{} && end == part.data() + part.size() && out >= MIN_SIDE_PX &&
               out <= MAX_SIDE_PX;
    };
    return parse(text.substr(0, x), width) && parse(text.substr(x + 1), height);
}

// "a,b,c" into its non-empty parts; false when there is none.
bool ParseList(std::string_view text, std::vector<std::string>& out) {
    out.clear();
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        if (!part.empty()) {
            out.emplace_back(part);
        }
        // Without a comma, substr(0, npos) above has taken all the rest, and emptying the text
        // ends the loop. "a,,b" gives "a" and "b"; "," gives no part and so false.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return !out.empty();
}

// One bad size fails the whole list, and the sizes before it stay in out. Order and duplicates are
// kept as typed.
bool ParseSizes(std::string_view text, std::vector<StoreSize>& out) {
    std::vector<std::string> parts;
    if (!ParseList(text, parts)) {
        return false;
    }
    out.clear();
    for (const std::string& part : parts) {
        StoreSize size;
        if (!ParseSize(part, size.width, size.height)) {
            return false;
        }
        out.push_back(size);
    }
    return true;
}

// A whole non-negative decimal number.
bool ParseCount(std::string_view text, int& out) {
    // from_chars reads a minus sign for an int, so "-5" parses without an error and only the last
    // test refuses it. A leading plus sign is refused by from_chars itself.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && out >= 0;
}

}  // namespace

// Expects the arguments without the program's name, since a word that is not a known option is an
// error. The result holds either the options or an error, never both. --help and --version only
// set flags and do not end the walk, so an unknown argument after --help still fails. When a plain
// option is repeated, the last value stands.
ParseResult ParseCommandLine(const std::vector<std::string_view>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Takes the following argument and moves the loop's own index past it, so that argument is
        // not parsed as an option. It is taken whatever it looks like: "--lang --headless" sets
        // the language to "--headless" and leaves headless off. At the end of the list it returns
        // false and leaves out unchanged.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                return false;
            }
            out = std::string(args[++i]);
            return true;
        };
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--version") {
            options.showVersion = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--quit-when-shown") {
            options.quitWhenShown = true;
        } else if (arg == "--renderer") {
            std::string choice;
            ok = value(choice);
            options.renderer = engine::ParseRendererChoice(choice);
            // The missing-value result must be kept in this test, because the parse above runs on
            // an empty string in that case.
            ok = ok && options.renderer.has_value();
        } else if (arg == "--size") {
            std::string size;
            ok = value(size) && ParseSize(size, options.width, options.height);
            options.sizeGiven = ok;
        } else if (arg == "--lang") {
            ok = value(options.language);
        } else if (arg == "--data-dir") {
            ok = value(options.dataDir);
        } else if (arg == "--script") {
            ok = value(options.scriptFile);
        } else if (arg == "--scene") {
            ok = value(options.scene);
        } else if (arg == "--ad-fill") {
            // Parse serves only as a check here; the options keep the text itself.
            ok = value(options.adFill) && engine::ads::AdFill::Parse(options.adFill).has_value();
        } else if (arg == "--ad-test-mode") {
            options.adTestMode = true;
        } else if (arg == "--game") {
            ok = value(options.game);
            // "level" needs a second value: "--game level 3" is stored as the single string "level
            // 3", the form StartFirstScreen passes to GameStart::Parse. The level's range and
            // other words after --game are not checked here; StartFirstScreen reports those.
            if (ok && options.game == "level") {
                std::string level;
                ok = value(level);
                options.game += " " + level;
            }
        } else if (arg == "--challenge") {
            // An empty link is refused because an empty string in Options means that no challenge
            // was given.
            ok = value(options.challenge) && !options.challenge.empty();
        } else if (arg == "--screenshots") {
            ok = value(options.screenshotsDir) && !options.screenshotsDir.empty();
            // Implies --headless, so the checks after the loop treat the run as a headless one.
            options.headless = true;
        } else if (arg == "--screenshot-tool") {
            options.screenshotTool = true;
        } else if (arg == "--screenshot-languages") {
            std::string list;
            // A name the game does not know would silently draw another language.
            ok = value(list) && ParseList(list, options.screenshotLanguages) &&
                 std::all_of(options.screenshotLanguages.begin(), options.screenshotLanguages.end(),
                             [](const std::string& name) {
                                 return GameLanguagesFromName(name).has_value();
                             });
        } else if (arg == "--screenshot-sizes") {
            std::string list;
            ok = value(list) && ParseSizes(list, options.screenshotSizes);
        } else if (arg == "--screenshot-screens") {
            std::string list;
            ok = value(list) && ParseList(list, options.screenshotScreens);
        } else if (arg == "--soak") {
            std::string games;
            // Zero is refused because soakGames of 0 stands for no soak at all.
            ok = value(games) && ParseCount(games, options.soakGames) && options.soakGames > 0;
        } else if (arg == "--seed") {
            std::string seed;
            int parsed = 0;
            // The number goes through an int, so the largest accepted seed is 2147483647 although
            // the field is unsigned; a larger one overflows and is refused.
            ok = value(seed) && ParseCount(seed, parsed);
            options.seed = static_cast<std::uint32_t>(parsed);
        } else if (arg == "--right-answers") {
            std::string percent;
            ok = value(percent) && ParseCount(percent, options.rightAnswersPercent) &&
                 options.rightAnswersPercent <= 100;
        } else if (arg == "--check-progress") {
            options.checkProgress = true;
        } else {
            return {std::nullopt, engine::Format("unknown argument '{0}'", arg)};
        }
        // The shared exit for the branches above. arg still names the option even when value() has
        // moved the index on, so the message shows "--size" and not the text that followed it.
        if (!ok) {
            return {std::nullopt, engine::Format("missing or bad value for '{0}'", arg)};
        }
    }
    // These checks wait for the end of the loop so that order does not matter: in "--script FILE
    // --headless" the headless flag is not yet set when --script is read.
    if (!options.scriptFile.empty() && !options.headless) {
        return {std::nullopt, "--script runs only with --headless"};
    }
    if (options.screenshotTool && !options.screenshotsDir.empty()) {
        return {std::nullopt, "--screenshot-tool and --screenshots exclude each other"};
    }
    if (options.verbose && !options.showVersion) {
        return {std::nullopt, "--verbose goes with --version"};
    }
    if (options.soakGames > 0 && (!options.headless || !options.scriptFile.empty())) {
        return {std::nullopt, "--soak runs only with --headless and without --script"};
    }
    // A share of 0 equals the default, so "--right-answers 0" passes here without --soak. --seed
    // has no such check and is accepted without --soak too.
    if (options.rightAnswersPercent > 0 && options.soakGames == 0) {
        return {std::nullopt, "--right-answers runs only with --soak"};
    }
    return {options, {}};
}

engine::RendererChoice WindowRenderer(const Options& options, const char* environmentValue) {
    if (options.renderer) {
        return *options.renderer;
    }
    // An unset variable and an empty one count alike, and neither is worth a warning.
    if (environmentValue == nullptr || *environmentValue == '\0') {
        return engine::RendererChoice::Auto;
    }
    // A bad value here costs only a warning, whereas a bad --renderer has already made
    // ParseCommandLine fail.
    if (const auto choice = engine::ParseRendererChoice(environmentValue)) {
        return *choice;
    }
    engine::Debug::LogWarning(engine::Format(
        "kestrova: KESTROVA_RENDERER '{0}' is not auto, software or accelerated; auto is used",
        environmentValue));
    return engine::RendererChoice::Auto;
}

// The literals join into one format string, so each output line needs its own "\n"; the --lang
// line spans two literals and has it only in the second. Numbers are typed in by hand: 540x960
// repeats the defaults in Options, and the store resolutions repeat DefaultStoreSizes, so they
// must be changed together.
std::string UsageText(std::string_view programName) {
    return engine::Format(
        "usage: {0} [options]    (without --game or --scene: the main menu)\n"
        "  --size WxH        window or canvas size in pixels (default 540x960, or the\n"
        "                    window's last size)\n"
        "  --lang CODE       device language (en, pl, de, fr, it, es, pt, ru, ko, ja, nl, sv, tr, "
        "zh-rCN)\n"
        "  --data-dir DIR    writable data folder (store, database copy, log)\n"
        "  --game free       start a free game with the stored settings\n"
        "  --game level N    start the level game N (1 to 10)\n"
        "  --challenge LINK  play a friend's challenge link (a refused one: the main menu\n"
        "                    says why)\n"
        "  --scene NAME      show one scene alone (DemoScene, WidgetGallery ...)\n"
        "  --ad-fill FILL    adverts the advertising stand-in has: always (default), never,\n"
        "                    or a share such as 50%\n"
        "  --ad-test-mode    request the advertising SDK's test units\n"
        "  --headless        draw into memory on a virtual clock, no window\n"
        "  --quit-when-shown quit once the first screen is shown and drawn (start-up timing)\n"
        "  --renderer KIND   the window's renderer: auto (default; software when there is no\n"
        "                    graphics device), software or accelerated; also read from\n"
        "                    KESTROVA_RENDERER\n"
        "  --script FILE     headless driver script, one command a line:\n"
        "                      load SCENE             load a registered scene\n"
        "                      tap PATH               tap an object as a player would (fails,\n"
        "                                             saying why, when a player could not)\n"
        "                      wait SECONDS           run frames for that much time\n"
        "                      step [FRAMES]          run frames (1 by default)\n"
        "                      key NAME               press a key (back, enter, space, tab,\n"
        "                                             shift+tab, up, 1 ...)\n"
        "                      shot FILE.png          save a picture\n"
        "                      expect-text PATH TEXT  the label shows TEXT\n"
        "                      expect-visible PATH    the object is visible\n"
        "                      expect-hidden PATH     the object is not visible\n"
        "                      tree [PATH]            print the visible objects under PATH\n"
        "                                             with their texts and \"tap\" when tappable\n"
        "  --soak GAMES      headless: a random player plays GAMES games (soak test)\n"
        "  --seed N          the random player's seed (default 1)\n"
        "  --right-answers PERCENT  with --soak: the random player is told the right answer\n"
        "                    in PERCENT of its moves (a test hook; 0 by default)\n"
        "  --check-progress  load the store, check the stored progress adds up, exit\n"
        "  --screenshots DIR store pictures of every screen in every language at the store\n"
        "                    resolutions (540x960, 1080x1920, 1536x2048) under DIR, headless\n"
        "  --screenshot-languages ENGLISH,POLISH ...   only these GameLanguages names\n"
        "  --screenshot-sizes WxH,WxH ...              only these resolutions\n"
        "  --screenshot-screens MainMenuScene,...      only these screens\n"
        "  --screenshot-tool the game with the screenshot tool and its control panel (the\n"
        "                    PNG corner button): K/L resolution, comma/full stop language,\n"
        "                    P picture, U all resolutions, J all languages, Y both; pictures\n"
        "                    under the data folder's Screenshots folder (--screenshot-languages\n"
        "                    and --screenshot-sizes choose the lists)\n"
        "  --version         print the version and exit\n"
        "  --verbose         with --version: also the build's settings (store, privacy and\n"
        "                    support addresses, leaderboard and advert identifiers) by the\n"
        "                    CMake variables that set them\n"
        "  -h, --help        print this text and exit\n"
        "In the window: Tab, Shift+Tab and the arrow keys move the focus, Enter or Space\n"
        "press, Escape is Back, 1 to 6 pick an answer, F11 switches full screen.\n",
        programName);
}

}  // namespace Kestrova::App
