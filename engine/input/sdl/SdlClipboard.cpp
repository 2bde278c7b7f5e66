/*
 * Gives Clipboard the function that copies text out: the platform's own writer when there is one,
 * else SDL's.
 */
#include "engine/input/sdl/SdlClipboard.h"

#include <SDL.h>

#include <utility>

#include "engine/platform/Clipboard.h"
#include "engine/platform/PlatformServices.h"

namespace engine::sdl {

void InstallSdlClipboard() {
    if (auto writer = platform::SystemClipboardWriter()) {
        Clipboard::SetWriter(std::move(writer));
        return;
    }
    Clipboard::SetWriter([](const std::string& text) {
        // Checked at each copy, not at install; SDL returns 0 for success.
        return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
    });
}

void RemoveSdlClipboard() {
    Clipboard::SetWriter(nullptr);
}

}  // namespace engine::sdl
