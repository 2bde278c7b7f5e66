#pragma once
// One entry of a scene set: the scene to load and, optionally, a root object that the loader
// carries over into that scene once it is loaded (the game settings of a new game).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Kestrova {

struct SceneConfig {
    std::string Name;
    engine::WeakRef<engine::GameObject> Param;  // empty: nothing is carried over
};

}  // namespace Kestrova
