#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine::testing {

// One line of a driver script, checked but not yet run.
struct ScriptCommand {
    enum class Kind {
        Load,
        Tap,
        Wait,
        Step,
        Key,
        Shot,
        ExpectText,
        ExpectVisible,
        ExpectHidden,
        Tree,
        Where,
    };
    Kind kind = Kind::Step;
    std::string target;  // the PATH, SCENE or FILE; for tree an empty one is every scene
    std::string text;    // expect-text: the expected text
    double seconds = 0.0;
    int frames = 1;
    std::vector<KeyCode> keys;  // key: one key, or a chord pressed together
};

// Turns script lines into commands; the grammar is in ScriptRunner.h.
class ScriptParser {
public:
    static constexpr double MAX_WAIT_SECONDS = 3600.0;
    static constexpr int MAX_STEP_FRAMES = 1'000'000;

    // The line without surrounding blanks; empty or a comment ("#...") is no command.
    static std::string_view Trim(std::string_view line);
    // A command, or the reason the line is not one.
    static std::variant<ScriptCommand, std::string> Parse(std::string_view line);
};

}  // namespace engine::testing
