#include "engine/testing/ScriptRunner.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <variant>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptParser.h"

namespace engine::testing {

namespace {

using Kind = ScriptCommand::Kind;

// Runs one command; an empty result means it succeeded, otherwise the reason it failed.
std::string Run(HeadlessDriver& driver, const ScriptCommand& command) {
    const std::string& target = command.target;
    switch (command.kind) {
        case Kind::Load:
            return driver.LoadScene(target) ? "" : "cannot load scene \"" + target + "\"";
        case Kind::Tap:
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
            if (!actual) {
                return "no label at \"" + target + "\"";
            }
            return *actual == command.text ? ""
                                           : "\"" + target + "\" shows \"" + *actual +
                                                 "\", expected \"" + command.text + "\"";
        }
        case Kind::ExpectVisible:
        case Kind::ExpectHidden: {
            const bool wanted = command.kind == Kind::ExpectVisible;
            if (driver.IsVisible(target) == wanted) {
                return "";
            }
            if (wanted && driver.Find(target) == nullptr) {
                return "no object \"" + target + "\"";
            }
            return "\"" + target + "\" is " + (wanted ? "not visible" : "visible");
        }
        case Kind::Tree:
            if (!target.empty() && driver.Find(target) == nullptr) {
                return "no object \"" + target + "\"";
            }
            std::fputs(driver.TreeText(target).c_str(), stdout);
            std::fflush(stdout);
            return "";
    }
    return "unknown command";
}

std::string RunLine(HeadlessDriver& driver, std::string_view line) {
    const auto parsed = ScriptParser::Parse(line);
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        return *reason;
    }
    return Run(driver, std::get<ScriptCommand>(parsed));
}

}  // namespace

ScriptResult RunScriptText(HeadlessDriver& driver, std::string_view text,
                           std::string_view sourceName) {
    ScriptResult result;
    std::istringstream lines{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        const std::string_view line = ScriptParser::Trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        ++result.linesRun;
        const std::string failure = RunLine(driver, line);
        if (!failure.empty()) {
            result.ok = false;
            result.failures.push_back(std::string(sourceName) + ":" + std::to_string(number) +
                                      ": " + failure);
            Debug::LogError("ScriptRunner: " + result.failures.back());
        }
    }
    return result;
}

ScriptResult RunScript(HeadlessDriver& driver, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ScriptResult result;
        result.ok = false;
        result.failures.push_back(file.string() + ": cannot read the script");
        Debug::LogError("ScriptRunner: " + result.failures.back());
        return result;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return RunScriptText(driver, content.str(), file.string());
}

}  // namespace engine::testing
