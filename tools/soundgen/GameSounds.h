#pragma once

#include <span>

#include "tools/soundgen/SoundRecipe.h"

namespace Kestrova::SoundGen {

// The game's sound effects: "press", "release", "big_press" and "error". Short and soft, so
// they never tire a player who taps hundreds of times a game.
class GameSounds {
public:
    static std::span<const SoundRecipe> All();
};

}  // namespace Kestrova::SoundGen
