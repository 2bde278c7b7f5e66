/*
 * Holds one process-wide state, made on first use and used without a lock. A new text is stored
 * before the writer sees it, so a refusal leaves it readable.
 */
#include "engine/platform/Clipboard.h"

#include <utility>

#include "engine/platform/Debug.h"

namespace engine {

namespace {

struct State {
    std::string text;
    Clipboard::Writer writer;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

bool Clipboard::SetText(std::string_view text) {
    State& state = Current();
    state.text = std::string(text);
    if (!state.writer) {
        return true;
    }
    if (!state.writer(state.text)) {
        Debug::LogWarning("Clipboard: the system clipboard refused the text");
        return false;
    }
    return true;
}

// The reference is to the live text: a later SetText or Clear changes it.
const std::string& Clipboard::GetText() {
    return Current().text;
}

void Clipboard::SetWriter(Writer writer) {
    Current().writer = std::move(writer);
}

void Clipboard::Clear() {
    Current().text.clear();
}

}  // namespace engine
