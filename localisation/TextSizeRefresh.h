#pragma once
// Applies a changed text size to the screens already built. In every loaded scene (hidden
// screens, kept objects and dialogs too) each part laid out for the text size is arranged anew,
// each growing label takes its new largest size and each translation component fits its labels
// again. Main thread only.

namespace Kestrova {

void ApplyTextSizeToLoadedScenes();

}  // namespace Kestrova
