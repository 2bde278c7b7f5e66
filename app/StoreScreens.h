#pragma once
// The screens of the store pictures and how the player reaches each: every screen of the menu
// set and of the game set (KSVSceneLoadingHelper's lists, so a screen registered there joins
// without an edit here), in that order, each once. Menu screens and the rest of the game set
// are switched to; the game screen is reached by starting a free game, and the summary by
// playing it through, every answer right, and its details through the summary's button.

#include <string>
#include <vector>

namespace engine::testing {
class HeadlessDriver;
}  // namespace engine::testing

namespace Kestrova::App {

// Scene names in picture order: the menu set's, then the rest of the game set's.
std::vector<std::string> StoreScreenNames();
// The screens of the list that only a game brings up (the game set's, not the menu set's):
// their content is drawn in the language the game starts in, so each language gets a game.
bool IsGameStoreScreen(const std::string& sceneName);

// Brings the screen up as the player would from the one shown now, and steps until it is
// shown and settled; false (logged) when it does not come. The game screen is always a new
// game.
bool ShowStoreScreen(engine::testing::HeadlessDriver& driver, const std::string& sceneName);

}  // namespace Kestrova::App
