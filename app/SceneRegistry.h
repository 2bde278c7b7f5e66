#pragma once

#include <string>
#include <string_view>

namespace Kestrova::App {

struct Options;

// Registers every scene of the program on the current runtime, in build order. Scenes that
// show fixed sample texts take them in languageCode.
void RegisterScenes(std::string_view languageCode);

// Starts what the options ask for: a named scene, or else the requested game (free or level N),
// created as navigation creates it. False, logged, when the request names nothing known.
bool StartFirstScreen(const Options& options);

// The scene that StartFirstScreen loads.
std::string FirstSceneName(const Options& options);

}  // namespace Kestrova::App
