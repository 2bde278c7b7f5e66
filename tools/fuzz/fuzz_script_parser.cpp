/*
 * Cuts the input into trimmed lines, skips blank ones and # comments, and parses the others one by
 * one. A parsed command must keep its wait and step counts within the parser's limits, and a
 * refusal must carry a message.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "engine/testing/ScriptParser.h"

using engine::testing::ScriptCommand;
using engine::testing::ScriptParser;

// Every line of the input, as the runner reads a script.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = ScriptParser::Trim(rest.substr(0, end));
        // A last line without a newline empties the rest, which ends the loop.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto parsed = ScriptParser::Parse(line);
        if (const auto* command = std::get_if<ScriptCommand>(&parsed)) {
            // Asked as "is inside" rather than "is outside", so a NaN in seconds fails the test
            // too.
            const bool inRange =
                command->seconds >= 0.0 && command->seconds <= ScriptParser::MAX_WAIT_SECONDS &&
                command->frames >= 0 && command->frames <= ScriptParser::MAX_STEP_FRAMES;
            if (!inRange) {
                __builtin_trap();
            }
        } else if (std::get<std::string>(parsed).empty()) {
            __builtin_trap();  // a refusal always says why
        }
    }
    return 0;
}
