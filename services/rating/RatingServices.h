#pragma once
// Installs the rating side on the running engine: the rating manager is placed with the first
// scene that loads while there is none, every main menu that is built gets the rate-this-game
// dialog and every summary its star panel. Main thread only.

namespace Kestrova {

void InstallRatingServices();

}  // namespace Kestrova
