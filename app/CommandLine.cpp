#include "app/CommandLine.h"

#include <charconv>

#include "engine/platform/Format.h"

namespace Kestrova::App {

namespace {

constexpr int kMinSidePx = 64;
constexpr int kMaxSidePx = 8192;

bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    auto parse = [](std::string_view part, int& out) {
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc{} && end == part.data() + part.size() && out >= kMinSidePx &&
               out <= kMaxSidePx;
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
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--quit-when-shown") {
            options.quitWhenShown = true;
        } else if (arg == "--size") {
            std::string size;
            ok = value(size) && ParseSize(size, options.width, options.height);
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
        "  --size WxH        window or canvas size in pixels (default 540x960)\n"
        "  --lang CODE       device language (en, pl, de, fr, it, es, pt, ru, ko, ja, nl, sv, tr, "
        "zh-rCN)\n"
        "  --data-dir DIR    writable data folder (store, database copy, log)\n"
        "  --portraits DIR   portrait pack folder\n"
        "  --game free       start a free game with the stored settings\n"
        "  --game level N    start the level game N (1 to 10)\n"
        "  --scene NAME      show one scene alone (DemoScene, WidgetGallery ...)\n"
        "  --headless        draw into memory on a virtual clock, no window\n"
        "  --quit-when-shown quit once the first screen is shown and drawn (start-up timing)\n"
        "  --script FILE     headless driver script: tap PATH | wait SECONDS | key back |\n"
        "                    shot FILE.png | expect-text PATH TEXT (one per line)\n",
        programName);
}

}  // namespace Kestrova::App
