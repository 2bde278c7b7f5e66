#include "app/CommandLine.h"

#include <charconv>

#include "engine/platform/Format.h"

namespace Kestrova::App {

namespace {

bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    auto parse = [](std::string_view part, int& out) {
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc{} && end == part.data() + part.size() && out >= MIN_SIDE_PX &&
               out <= MAX_SIDE_PX;
    };
    return parse(text.substr(0, x), width) && parse(text.substr(x + 1), height);
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string_view>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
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
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--quit-when-shown") {
            options.quitWhenShown = true;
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
        } else if (arg == "--portraits") {
            ok = value(options.portraitsDir);
        } else if (arg == "--scene") {
            ok = value(options.scene);
        } else if (arg == "--game") {
            ok = value(options.game);
            if (ok && options.game == "level") {
                std::string level;
                ok = value(level);
                options.game += " " + level;
            }
        } else {
            return {std::nullopt, engine::Format("unknown argument '{0}'", arg)};
        }
        if (!ok) {
            return {std::nullopt, engine::Format("missing or bad value for '{0}'", arg)};
        }
    }
    if (!options.scriptFile.empty() && !options.headless) {
        return {std::nullopt, "--script runs only with --headless"};
    }
    return {options, {}};
}

std::string UsageText(std::string_view programName) {
    return engine::Format(
        "usage: {0} [options]    (without --game or --scene: the main menu)\n"
        "  --size WxH        window or canvas size in pixels (default 540x960, or the\n"
        "                    window's last size)\n"
        "  --lang CODE       device language (en, pl, de, fr, it, es, pt, ru, ko, ja, nl, sv, tr, "
        "zh-rCN)\n"
        "  --data-dir DIR    writable data folder (store, database copy, log)\n"
        "  --portraits DIR   portrait pack folder\n"
        "  --game free       start a free game with the stored settings\n"
        "  --game level N    start the level game N (1 to 10)\n"
        "  --scene NAME      show one scene alone (DemoScene, WidgetGallery ...)\n"
        "  --headless        draw into memory on a virtual clock, no window\n"
        "  --quit-when-shown quit once the first screen is shown and drawn (start-up timing)\n"
        "  --script FILE     headless driver script, one command per line: load SCENE |\n"
        "                    tap PATH | wait SECONDS | step [FRAMES] | key NAME (back, enter,\n"
        "                    space, tab, shift+tab, up, 1 ...) | shot FILE.png |\n"
        "                    expect-text PATH TEXT | expect-visible PATH | expect-hidden PATH\n"
        "  --version         print the version and exit\n"
        "  -h, --help        print this text and exit\n"
        "In the window: Tab, Shift+Tab and the arrow keys move the focus, Enter or Space\n"
        "press, Escape is Back, 1 to 6 pick an answer, F11 switches full screen.\n",
        programName);
}

}  // namespace Kestrova::App
