#pragma once

#include <string>

namespace Kestrova::App {

// Registers every scene of the program on the current runtime, in build order.
void RegisterScenes();

// The scene the program shows first.
std::string FirstSceneName();

}  // namespace Kestrova::App
