#pragma once
// Installs the daily game's record on the main menu's and the game screen's hooks: the menu
// reads today's status and starts today's attempt, the game over of a daily game keeps its
// result. Main thread only.

namespace Kestrova {

void InstallDailyServices();
void RemoveDailyServices();

}  // namespace Kestrova
