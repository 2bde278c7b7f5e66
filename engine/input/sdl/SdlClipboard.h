#pragma once
// The system clipboard of an SDL window behind engine::Clipboard.

namespace engine::sdl {

// Installs SDL_SetClipboardText as the clipboard's writer (while the video subsystem runs;
// the text is refused, not lost, once it stopped).
void InstallSdlClipboard();
void RemoveSdlClipboard();

}  // namespace engine::sdl
