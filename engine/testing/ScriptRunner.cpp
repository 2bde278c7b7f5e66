#include "engine/testing/ScriptRunner.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/testing/HeadlessDriver.h"

namespace engine::testing {

namespace {

constexpr double MAX_WAIT_SECONDS = 3600.0;
constexpr int MAX_STEP_FRAMES = 1'000'000;

std::string_view Trim(std::string_view s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) {
        return {};
    }
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// Takes the first word (or "quoted words") off the front of `rest`.
std::string NextToken(std::string_view& rest) {
    rest = Trim(rest);
    if (rest.empty()) {
        return {};
    }
    std::size_t end = 0;
    std::string token;
    if (rest.front() == '"') {
        end = rest.find('"', 1);
        token = std::string(rest.substr(1, end == std::string_view::npos ? end : end - 1));
        end = end == std::string_view::npos ? rest.size() : end + 1;
    } else {
        end = rest.find_first_of(" \t");
        end = end == std::string_view::npos ? rest.size() : end;
        token = std::string(rest.substr(0, end));
    }
    rest.remove_prefix(end);
    return token;
}

// The rest of the line as one text; surrounding double quotes are dropped.
std::string RestOfLine(std::string_view rest) {
    rest = Trim(rest);
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
        rest = rest.substr(1, rest.size() - 2);
    }
    return std::string(rest);
}

std::optional<double> ParseNumber(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Runs one command; an empty result means it succeeded, otherwise the reason it failed.
std::string RunLine(HeadlessDriver& driver, std::string_view line) {
    std::string_view rest = line;
    const std::string command = NextToken(rest);
    if (command == "load") {
        const std::string scene = NextToken(rest);
        return driver.LoadScene(scene) ? "" : "cannot load scene \"" + scene + "\"";
    }
    if (command == "tap") {
        const std::string path = NextToken(rest);
        return driver.Tap(path) ? "" : "no object \"" + path + "\" to tap";
    }
    if (command == "wait") {
        const auto seconds = ParseNumber(NextToken(rest));
        if (!seconds || *seconds < 0.0 || *seconds > MAX_WAIT_SECONDS) {
            return "wait needs a number of seconds between 0 and 3600";
        }
        driver.RunFor(*seconds);
        return "";
    }
    if (command == "step") {
        const std::string count = NextToken(rest);
        const auto frames = count.empty() ? std::optional<double>(1.0) : ParseNumber(count);
        if (!frames || *frames < 0.0 || *frames > MAX_STEP_FRAMES) {
            return "step needs a number of frames";
        }
        driver.Step(static_cast<int>(*frames));
        return "";
    }
    if (command == "key") {
        const std::string chord = NextToken(rest);
        std::vector<KeyCode> keys;
        std::string_view names = chord;
        while (true) {
            const std::size_t plus = names.find('+');
            const std::string_view name = names.substr(0, plus);
            const auto key = KeyCodeFromName(name);
            if (!key) {
                return "unknown key \"" + std::string(name) + "\" in \"" + chord + "\"";
            }
            keys.push_back(*key);
            if (plus == std::string_view::npos) {
                break;
            }
            names.remove_prefix(plus + 1);
        }
        driver.PressKeys(keys);
        return "";
    }
    if (command == "shot") {
        std::filesystem::path file = NextToken(rest);
        if (file.empty()) {
            return "shot needs a file name";
        }
        if (file.is_relative()) {
            file = Application::dataFolder() / file;
        }
        return driver.Capture(file) ? "" : "cannot save " + file.string();
    }
    if (command == "expect-text") {
        const std::string path = NextToken(rest);
        const std::string expected = RestOfLine(rest);
        const auto actual = driver.GetText(path);
        if (!actual) {
            return "no label at \"" + path + "\"";
        }
        return *actual == expected
                   ? ""
                   : "\"" + path + "\" shows \"" + *actual + "\", expected \"" + expected + "\"";
    }
    if (command == "expect-visible" || command == "expect-hidden") {
        const std::string path = NextToken(rest);
        const bool wanted = command == "expect-visible";
        if (driver.IsVisible(path) == wanted) {
            return "";
        }
        return "\"" + path + "\" is " + (wanted ? "not visible" : "visible");
    }
    return "unknown command \"" + command + "\"";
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
        const std::string_view line = Trim(raw);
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
