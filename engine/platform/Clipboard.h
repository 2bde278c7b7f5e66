#pragma once
// The system clipboard, text only. The text is always kept here as the last one copied (so
// headless runs and tests can read what a player would paste); a windowed engine also hands it
// to the system through the installed writer. Main thread only.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    // false when the system refused the text (the copy kept here stands all the same).
    using Writer = std::function<bool(const std::string& text)>;

    // Keeps text and hands it to the writer when there is one; false when the writer refused.
    static bool SetText(std::string_view text);
    // The last text set (empty before the first).
    static const std::string& GetText();

    // The system's clipboard; an empty writer (headless) keeps the text here only.
    static void SetWriter(Writer writer);
    // Forgets the kept text (tests).
    static void Clear();
};

}  // namespace engine
