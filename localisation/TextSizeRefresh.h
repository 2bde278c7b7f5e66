#pragma once
// Applies a changed text size to the screens already built. In every loaded scene (hidden
// screens, kept objects and dialogs too) each part laid out for the text size is arranged anew,
// each growing label takes its new largest size and each translation component fits its labels
// again; the shown objects then get the "OnTextSizeChange" message for what they lay out
// themselves. Main thread only.

#include <string_view>

namespace Kestrova {

inline constexpr std::string_view ON_TEXT_SIZE_CHANGE_MESSAGE = "OnTextSizeChange";

void ApplyTextSizeToLoadedScenes();

}  // namespace Kestrova
