#pragma once
// Puts the adverts into the running program: the scene loader's start-up step makes the
// advertising manager (which then serves the screens' advert hooks), the unlock dialog's
// advert-free reward goes to the diamond rewards, the advert clicks and completions to the
// analytics helper (while it exists), and the screens that show diamonds get their
// counters, watch buttons and rewarded advert windows as they are built. Returns the load
// step's id for RemoveAdverts.

namespace Kestrova {

int InstallAdverts();
// Undoes InstallAdverts (the manager, when there is one, stays until its object goes).
void RemoveAdverts(int loadStepId);

}  // namespace Kestrova
