#pragma once
// Registers the scenes of the scene flow on the current runtime: the first scene with the scene
// loader, the game screen laid out for the loader, and the stand-ins of screens not built yet.

#include "screens/LoadingScene.h"

namespace Kestrova {

void RegisterScreenScenes(LoadingSceneSetup setup = DefaultLoadingSceneSetup());

}  // namespace Kestrova
