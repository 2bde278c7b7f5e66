#pragma once
// The screens' advert hooks that the advertising manager serves while it is the instance: the
// main menu's delayed banner, the game screen's banner and full-screen advert, the interstitial
// after a game, the unlock dialog's rewarded advert and the about screen's test mode.

namespace Kestrova {

void InstallAdMobManagerHooks();
void RemoveAdMobManagerHooks();

}  // namespace Kestrova
