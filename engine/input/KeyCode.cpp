/*
 * Converts key codes to names and names back to codes, both from one table. Parsing tries the
 * aliases and single digits first and then searches the table, so a name from ToString parses back
 * to its code, except None and Unknown.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {

// Indexed by the enum's value, so the order must match KeyCode exactly. A key added to the enum
// without a name here leaves an empty entry at the end instead of failing to compile.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> NAMES{
    "None",      "Escape",     "Return", "Space",  "Backspace", "Tab",    "UpArrow", "DownArrow",
    "LeftArrow", "RightArrow", "Period", "Comma",  "Alpha0",    "Alpha1", "Alpha2",  "Alpha3",
    "Alpha4",    "Alpha5",     "Alpha6", "Alpha7", "Alpha8",    "Alpha9", "A",       "B",
    "C",         "D",          "E",      "F",      "G",         "H",      "I",       "J",
    "K",         "L",          "M",      "N",      "O",         "P",      "Q",       "R",
    "S",         "T",          "U",      "V",      "W",         "X",      "Y",       "Z",
    "LeftShift", "RightShift", "F11",
};

// The casts matter: std::tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view ToString(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    // Count and values beyond it fall outside the table and give "Unknown".
    return index < NAMES.size() ? NAMES[index] : "Unknown";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    if (SameIgnoringCase(name, "back") || SameIgnoringCase(name, "esc")) {
        return KeyCode::Escape;
    }
    if (SameIgnoringCase(name, "enter")) {
        return KeyCode::Return;
    }
    if (SameIgnoringCase(name, "shift")) {
        return KeyCode::LeftShift;
    }
    constexpr std::pair<std::string_view, KeyCode> ARROWS[] = {{"up", KeyCode::UpArrow},
                                                               {"down", KeyCode::DownArrow},
                                                               {"left", KeyCode::LeftArrow},
                                                               {"right", KeyCode::RightArrow}};
    for (const auto& [arrow, key] : ARROWS) {
        if (SameIgnoringCase(name, arrow)) {
            return key;
        }
    }
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0])) != 0) {
        // Relies on Alpha0 to Alpha9 being consecutive: "5" gives Alpha0 + 5, which is Alpha5.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    }
    // Starts after None, so the name "None" gives nullopt and not a key.
    for (std::size_t i = 1; i < NAMES.size(); ++i) {
        if (SameIgnoringCase(name, NAMES[i])) {
            return static_cast<KeyCode>(i);
        }
    }
    return std::nullopt;
}

}  // namespace engine
