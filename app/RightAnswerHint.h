#pragma once

#include <string>

namespace Kestrova::App {

// The soak's test hook for the random player (--right-answers): the tap that answers the
// running question right. The right answer's control while it is not picked, then the answer
// button; empty when no question runs. Reads the game screen, changes nothing.
std::string RightAnswerTap();

}  // namespace Kestrova::App
