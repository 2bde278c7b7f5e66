/*
 * Turns one line of text into a checked ScriptCommand or a message saying why it is not one. Parse
 * takes the first word as the command name and then reads that command's arguments from the same
 * shrinking view, so the order of the NextToken calls is the order of the words on the line.
 * Nothing here touches the engine: whether a scene or object exists comes out only when the
 * command is run.
 */
#include "engine/testing/ScriptParser.h"

#include <charconv>
#include <optional>

namespace engine::testing {

namespace {

using Kind = ScriptCommand::Kind;

// Takes the first word (or "quoted words") off the front of `rest`.
std::string NextToken(std::string_view& rest) {
    rest = ScriptParser::Trim(rest);
    if (rest.empty()) {
        return {};
    }
    std::size_t end = 0;
    std::string token;
    // For "Main Menu" followed by x, the closing quote is at index 10, the token is the nine
    // characters between the quotes, and 11 characters are consumed. A quote that is never closed
    // takes the rest of the line.
    if (rest.front() == '"') {
        end = rest.find('"', 1);
        token = std::string(rest.substr(1, end == std::string_view::npos ? end : end - 1));
        end = end == std::string_view::npos ? rest.size() : end + 1;
    } else {
        end = rest.find_first_of(" \t");
        end = end == std::string_view::npos ? rest.size() : end;
        token = std::string(rest.substr(0, end));
    }
    // The blank after the word stays in front of `rest`; the next call trims it.
    rest.remove_prefix(end);
    return token;
}

// The rest of the line as one text; surrounding double quotes are dropped.
std::string RestOfLine(std::string_view rest) {
    rest = ScriptParser::Trim(rest);
    // The size check keeps a single quote character from counting as both the opening and the
    // closing one.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
        rest = rest.substr(1, rest.size() - 2);
    }
    return std::string(rest);
}

std::optional<double> ParseNumber(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "2s" is refused because parsing stops at the s, and empty
    // text is refused as an error.
    if (error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

ScriptCommand Command(Kind kind, std::string target = {}) {
    ScriptCommand command;
    command.kind = kind;
    command.target = std::move(target);
    return command;
}

}  // namespace

// Carriage returns count as blanks, so lines from files with Windows line endings parse the same.
// The result is a view into the argument and lives no longer than its characters do.
std::string_view ScriptParser::Trim(std::string_view s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) {
        return {};
    }
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

std::variant<ScriptCommand, std::string> ScriptParser::Parse(std::string_view line) {
    std::string_view rest = line;
    const std::string name = NextToken(rest);
    if (name == "load" || name == "tap" || name == "shot" || name == "expect-visible" ||
        name == "expect-hidden" || name == "where") {
        // ExpectHidden is what remains when no other name matches, so a name added to the
        // condition above needs its own arm here too.
        const Kind kind = name == "load"             ? Kind::Load
                          : name == "tap"            ? Kind::Tap
                          : name == "shot"           ? Kind::Shot
                          : name == "expect-visible" ? Kind::ExpectVisible
                          : name == "where"          ? Kind::Where
                                                     : Kind::ExpectHidden;
        std::string target = NextToken(rest);
        if (target.empty()) {
            return name + " needs " +
                   (kind == Kind::Load   ? "a scene"
                    : kind == Kind::Shot ? "a file name"
                                         : "a path");
        }
        return Command(kind, std::move(target));
    }
    if (name == "tree") {
        return Command(Kind::Tree, NextToken(rest));
    }
    if (name == "wait") {
        const auto seconds = ParseNumber(NextToken(rest));
        // Written as "not within the range" so that NaN, which from_chars accepts and which fails
        // every comparison, is refused as well. The limit is repeated as text in the message and
        // must change with MAX_WAIT_SECONDS.
        if (!seconds || !(*seconds >= 0.0 && *seconds <= MAX_WAIT_SECONDS)) {
            return "wait needs a number of seconds between 0 and 3600";
        }
        ScriptCommand command = Command(Kind::Wait);
        command.seconds = *seconds;
        return command;
    }
    if (name == "step") {
        const std::string count = NextToken(rest);
        // A missing count means one frame, while a count that is not a number is an error.
        const auto frames = count.empty() ? std::optional<double>(1.0) : ParseNumber(count);
        if (!frames || !(*frames >= 0.0 && *frames <= MAX_STEP_FRAMES)) {
            return "step needs a number of frames";
        }
        ScriptCommand command = Command(Kind::Step);
        // The range check above makes this conversion fit an int. Fractions are cut off, so "2.7"
        // steps two frames.
        command.frames = static_cast<int>(*frames);
        return command;
    }
    if (name == "key") {
        // One key or a chord held together: "key shift+tab".
        const std::string chord = NextToken(rest);
        ScriptCommand command = Command(Kind::Key);
        std::string_view names = chord;
        while (true) {
            // For "shift+tab" the first pass finds the plus at 5, adds shift and drops six
            // characters; the second finds no plus, adds tab and ends the loop. One unknown name
            // rejects the whole chord.
            const std::size_t plus = names.find('+');
            const std::string_view keyName = names.substr(0, plus);
            const auto key = KeyCodeFromName(keyName);
            if (!key) {
                return "unknown key \"" + std::string(keyName) + "\" in \"" + chord + "\"";
            }
            command.keys.push_back(*key);
            if (plus == std::string_view::npos) {
                break;
            }
            names.remove_prefix(plus + 1);
        }
        return command;
    }
    if (name == "expect-text") {
        // The path is taken as one token first, then everything left is the expected text, so that
        // text may hold spaces without quotes. Leaving it out expects an empty label.
        ScriptCommand command = Command(Kind::ExpectText, NextToken(rest));
        command.text = RestOfLine(rest);
        return command;
    }
    return "unknown command \"" + name + "\"";
}

}  // namespace engine::testing
