#pragma once

#include <SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace engine::sdl {

// Our key for an SDL key; the Android Back key (SDLK_AC_BACK) gives Escape. None for keys the
// game does not read.
KeyCode KeyCodeFromSdl(SDL_Keycode key);

}  // namespace engine::sdl
