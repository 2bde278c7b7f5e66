/*
 * Runs driver scripts: RunScript reads a file, RunScriptText splits the text into lines, and
 * RunScriptLine parses one line and has Run carry it out on the driver. Success is passed up as an
 * empty failure string, so a command that fails must return a non-empty reason. Commands act on
 * the same live engine one after another, and a failed line does not undo or stop anything, so
 * later lines run in whatever state it left.
 */
#include "engine/testing/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <variant>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/PointF.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptParser.h"

namespace engine::testing {

namespace {

using Kind = ScriptCommand::Kind;

// "x y" of a visible object's centre where a player's pointer would touch it: window pixels on
// the desktop, the page's CSS pixels on the web (the window's origin on the page added).
std::string Where(HeadlessDriver& driver, const std::string& target, std::string& output) {
    // Tells a wrong path from an object that exists but is not shown, so the script's author knows
    // which to correct.
    if (!driver.IsVisible(target)) {
        return driver.Find(target) == nullptr ? "no object \"" + target + "\""
                                              : "\"" + target + "\" is not visible";
    }
    const std::optional<PointF> centre = driver.CenterOf(target);
    if (!centre) {
        return "\"" + target + "\" has no rectangle";
    }
    const PointF window = driver.renderer().CanvasToWindow(*centre);
    const auto [originX, originY] = platform::WindowOrigin();
    // The origin is added before rounding, so the two fractions are rounded once: 100.3 plus 8.4
    // prints 109, where rounding each first would give 108.
    output += Format("{0} {1}\n", static_cast<int>(std::lround(window.x + originX)),
                     static_cast<int>(std::lround(window.y + originY)));
    return "";
}

// Runs one command; an empty result means it succeeded, otherwise the reason it failed.
// What the command prints (tree, where) is added to output.
std::string Run(HeadlessDriver& driver, const ScriptCommand& command, std::string& output) {
    const std::string& target = command.target;
    switch (command.kind) {
        case Kind::Load:
            return driver.LoadScene(target) ? "" : "cannot load scene \"" + target + "\"";
        case Kind::Tap:
            // TryTap already follows the convention here, empty for success and a reason
            // otherwise, and it leaves the logging to the caller.
            return driver.TryTap(target);
        case Kind::Wait:
            driver.RunFor(command.seconds);
            return "";
        case Kind::Step:
            driver.Step(command.frames);
            return "";
        case Kind::Key:
            driver.PressKeys(command.keys);
            return "";
        case Kind::Shot: {
            std::filesystem::path file = target;
            if (file.is_relative()) {
                file = Application::dataFolder() / file;
            }
            return driver.Capture(file) ? "" : "cannot save " + file.string();
        }
        case Kind::ExpectText: {
            const auto actual = driver.GetText(target);
            // A missing object and an object without a label both end here with the same message.
            if (!actual) {
                return "no label at \"" + target + "\"";
            }
            // The comparison is exact, including case and inner spaces.
            return *actual == command.text ? ""
                                           : "\"" + target + "\" shows \"" + *actual +
                                                 "\", expected \"" + command.text + "\"";
        }
        case Kind::ExpectVisible:
        case Kind::ExpectHidden: {
            const bool wanted = command.kind == Kind::ExpectVisible;
            // IsVisible is false for a missing object, so expect-hidden passes when there is none.
            if (driver.IsVisible(target) == wanted) {
                return "";
            }
            // Only expect-visible can get here with a missing object; it is told so rather than
            // that the object is not visible.
            if (wanted && driver.Find(target) == nullptr) {
                return "no object \"" + target + "\"";
            }
            return "\"" + target + "\" is " + (wanted ? "not visible" : "visible");
        }
        case Kind::Tree:
            // Without this check a mistyped path would print nothing and pass, just like an object
            // with nothing visible under it.
            if (!target.empty() && driver.Find(target) == nullptr) {
                return "no object \"" + target + "\"";
            }
            output += driver.TreeText(target);
            return "";
        case Kind::Where:
            return Where(driver, target, output);
    }
    // Every Kind returns inside the switch, so this is reached only by a value outside the enum.
    return "unknown command";
}

}  // namespace

LineResult RunScriptLine(HeadlessDriver& driver, std::string_view line) {
    LineResult result;
    // Trimmed here as well as in RunScriptText because this function can be called directly with a
    // raw line.
    line = ScriptParser::Trim(line);
    if (line.empty() || line.front() == '#') {
        return result;
    }
    const auto parsed = ScriptParser::Parse(line);
    // The string alternative of the variant is the parser's reason, and in that case the driver is
    // not touched.
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        result.failure = *reason;
    } else {
        result.failure = Run(driver, std::get<ScriptCommand>(parsed), result.output);
    }
    result.ok = result.failure.empty();
    return result;
}

ScriptResult RunScriptText(HeadlessDriver& driver, std::string_view text,
                           std::string_view sourceName) {
    ScriptResult result;
    std::istringstream lines{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Skipped lines are counted too, so a failure names the line as an editor shows it. If a
        // blank line and a comment come before a failing tap, the failure reads "script:3: ..."
        // while linesRun is 1.
        ++number;
        const std::string_view line = ScriptParser::Trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        ++result.linesRun;
        const LineResult ran = RunScriptLine(driver, line);
        if (!ran.output.empty()) {
            std::fputs(ran.output.c_str(), stdout);
            // Flushed at once so that the output is seen before the next command runs, even when
            // stdout is a pipe or a file.
            std::fflush(stdout);
        }
        const std::string& failure = ran.failure;
        if (!failure.empty()) {
            // Set to false and never back, so one failed line decides the result of the whole
            // script.
            result.ok = false;
            result.failures.push_back(std::string(sourceName) + ":" + std::to_string(number) +
                                      ": " + failure);
            Debug::LogError("ScriptRunner: " + result.failures.back());
        }
    }
    return result;
}

ScriptResult RunScript(HeadlessDriver& driver, const std::filesystem::path& file) {
    // Binary mode leaves the bytes as they are; the carriage returns of Windows line endings are
    // removed later by Trim.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ScriptResult result;
        result.ok = false;
        result.failures.push_back(file.string() + ": cannot read the script");
        Debug::LogError("ScriptRunner: " + result.failures.back());
        return result;
    }
    std::ostringstream content;
    // An empty file adds nothing to the stream, so the script runs zero lines and counts as ok,
    // unlike a file that cannot be opened.
    content << in.rdbuf();
    return RunScriptText(driver, content.str(), file.string());
}

}  // namespace engine::testing
