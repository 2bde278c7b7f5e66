#pragma once
// Where the main menu meets services that stand later in the build order: the rate-this-game
// prompt, the two consent dialogs, the banner advert, the leaderboards, and the more-games
// screen's own start. Each owner installs its hooks when it starts and removes them
// when it goes; an empty hook means the owner does not exist, and the menu goes on without it.
// Main thread only.

#include <functional>

namespace Kestrova {

struct MainMenuHooks {
    // The rate-this-game manager: whether its dialog is due, and the screen's dialog.
    std::function<bool()> canDisplayRTGDialog;
    std::function<void()> showRTGDialog;
    // The tracking-consent controller.
    std::function<void()> showTrackingConsentIfNeeded;
    // The advert-consent manager: whether its dialog is due (never displayed, or shown by
    // force), and the screen's dialog with the action to run once the player answered.
    std::function<bool()> isConsentDialogDue;
    std::function<void(std::function<void()> endAction)> showConsentDialog;
    // The advertising manager's banner, shown the given seconds later.
    std::function<void(float delaySeconds)> showBannerWithDelay;
    // The games-services leaderboard view.
    std::function<void()> showLeaderboards;
    // The more-games controller, once its screen is shown.
    std::function<void()> showMoreGamesWithSwitch;

    static MainMenuHooks& Current();
};

}  // namespace Kestrova
