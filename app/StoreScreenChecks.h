#pragma once
// What a store picture of a screen must show, checked on the screen's objects before its
// pictures are taken (no text recognition): its title and key labels in the language shown,
// the content the player's way in brings (gallery rows, more-games rows with their logos, the
// privacy text), and no dialog that a player would have answered already. Titles must show
// whole: one cut to fit is a fault of the picture.

#include <string>
#include <vector>

namespace engine::testing {
class HeadlessDriver;
}  // namespace engine::testing

namespace Kestrova::App {

// The faults found on the shown screen `sceneName`, one line each; empty when it is right.
std::vector<std::string> CheckStoreScreen(const engine::testing::HeadlessDriver& driver,
                                          const std::string& sceneName);

}  // namespace Kestrova::App
