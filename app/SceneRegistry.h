#pragma once

#include <string>
#include <string_view>

namespace engine::testing {
class HeadlessDriver;
}

namespace Kestrova::App {

struct Options;

// Registers every scene of the program on the current runtime, in build order. Scenes that
// show fixed sample texts take them in languageCode.
void RegisterScenes(std::string_view languageCode);

// Starts what the options ask for: a named scene alone, or else the first scene with the scene
// loader, which loads the menus (the main menu shown) or, for --game, the game screens with the
// requested game. False, logged, when the request names nothing known.
bool StartFirstScreen(const Options& options);

// The scene that is shown once StartFirstScreen's loading is over.
std::string FirstSceneName(const Options& options);

// True once that scene is loaded and active.
bool FirstSceneShown(const Options& options);

// Steps the headless driver until that scene is loaded and active; false when it has not come
// after maxFrames frames and half a minute of real time.
bool WaitForFirstScene(engine::testing::HeadlessDriver& driver, const Options& options,
                       int maxFrames = 600);

}  // namespace Kestrova::App
