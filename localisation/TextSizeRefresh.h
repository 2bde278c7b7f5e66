#pragma once
// Applies a changed text size to the screens already built: every growing label of every loaded
// scene (hidden screens, kept objects and dialogs too) takes its new largest size, every screen's
// translation component fits its labels again, and the shown objects get the "OnTextSizeChange"
// message for what they lay out themselves. Main thread only.

#include <string_view>

namespace Kestrova {

inline constexpr std::string_view ON_TEXT_SIZE_CHANGE_MESSAGE = "OnTextSizeChange";

void ApplyTextSizeToLoadedScenes();

}  // namespace Kestrova
