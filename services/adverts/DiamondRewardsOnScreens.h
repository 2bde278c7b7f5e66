#pragma once
// Puts the diamond rewards on the screens that show the player's diamonds, as each is built:
//
//   screen           counters (DiamondCounter)                 watch button (screen name)
//   MainMenuScene    the top bar's chip                        the chip ("MainMenu")
//   CategoryScene    the top bar's chip, the unlock dialog's   the chip ("CategoryScene")
//
// Each of the two also gets its rewarded advert window ("RewardedAdDialog" under the screen's
// canvas, on top of the screen's own dialogs). The game screen shows the running game's own
// count, which a reward does not change, so it carries neither.

#include <string_view>

namespace engine {
class Scene;
}

namespace Kestrova {

inline constexpr std::string_view REWARDED_AD_DIALOG_NAME = "RewardedAdDialog";
inline constexpr std::string_view MAIN_MENU_REWARD_SCREEN_NAME = "MainMenu";
inline constexpr std::string_view CATEGORY_REWARD_SCREEN_NAME = "CategoryScene";

// Adds them to a built scene when it is one of the two; other scenes are left alone.
void AddDiamondRewards(engine::Scene& scene);

}  // namespace Kestrova
