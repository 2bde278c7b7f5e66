#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

class HeadlessDriver;

// What a driver script did: ok when every line ran and every expectation held.
struct ScriptResult {
    bool ok = true;
    int linesRun = 0;
    std::vector<std::string> failures;  // "script.txt:4: ..." one per failed line
};

// Runs a driver script, one command per line; blank lines and lines starting with # are
// skipped. A failed line is logged and recorded, and the script goes on.
//
// | command                  | does                                                      |
// |--------------------------|-----------------------------------------------------------|
// | load SCENE               | loads a registered scene in place of the loaded ones      |
// | tap PATH                 | taps the object as a player would; fails, saying why, when |
// |                          | a player could not (missing, inactive, transparent, not   |
// |                          | interactable, outside the canvas, covered by another one) |
// | wait SECONDS             | runs frames for that much time                            |
// | step [FRAMES]            | runs frames (1 by default)                                |
// | key back / key NAME      | presses a key (Escape is Back): enter, space, tab, 1 ...  |
// | key shift+tab            | presses keys together                                     |
// | shot FILE.png            | saves a picture; a relative name goes to the data folder  |
// | expect-text PATH TEXT    | the label's text is TEXT (the rest of the line)           |
// | expect-visible PATH      | the object is visible                                     |
// | expect-hidden PATH       | the object is not visible (or does not exist)             |
// | tree [PATH]              | prints the visible objects under PATH (every scene's      |
// |                          | without one): path, text, and "tap" when tappable         |
// | where PATH               | prints "X Y", the visible object's centre in window       |
// |                          | pixels (the page's CSS pixels on the web)                 |
// A PATH or SCENE with spaces is written in double quotes.
// One line's outcome: what it printed, and why it failed (empty when ok).
struct LineResult {
    bool ok = true;
    std::string output;
    std::string failure;
};

// Runs one script line (a blank line or a comment does nothing and is ok).
LineResult RunScriptLine(HeadlessDriver& driver, std::string_view line);

ScriptResult RunScriptText(HeadlessDriver& driver, std::string_view text,
                           std::string_view sourceName = "script");
// Reads the file and runs it; a file that cannot be read is a failure.
ScriptResult RunScript(HeadlessDriver& driver, const std::filesystem::path& file);

}  // namespace engine::testing
