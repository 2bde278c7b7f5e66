#pragma once

#include "app/CommandLine.h"

namespace engine::testing {
class HeadlessDriver;
}

namespace Kestrova::App {

// --soak GAMES --seed N: a random player (engine::testing::RandomPlayer) plays until GAMES
// games more have ended, across every screen. Fails (non-zero) on a tap the driver's tree
// offered but refused, on stored statistics that stop adding up after a game, and on memory
// that keeps growing from game to game. Prints one line per hundred games and a summary.
int RunSoak(engine::testing::HeadlessDriver& driver, const Options& options);

// --check-progress: loads the store and checks the stored progress (ProgressConsistency);
// prints the figures, non-zero when a rule is broken or the store could not be read.
int RunProgressCheck();

}  // namespace Kestrova::App
