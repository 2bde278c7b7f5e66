#pragma once
// Where the main menu meets services that stand later in the build order: the rate-this-game
// prompt, the two consent dialogs, the banner advert, the leaderboards, the more-games
// screen's own start, the game journal's review and the daily game's record. Each owner
// installs its hooks when it starts and removes them when it goes; an empty hook means the
// owner does not exist, and the menu goes on without it. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    // The game journal: the persons a review game would ask, newest miss first.
    std::function<std::vector<std::int32_t>()> reviewPersons;
    // The daily game's record: today's status, and the start of today's attempt (the seed of
    // its draw; nothing when today's attempt was used).
    struct DailyStatus {
        bool playedToday = false;
        std::int32_t streak = 0;
        std::string result;     // "8/10 ✔✔✘…" of the last attempt
        std::string shareText;  // the line copied to the clipboard; empty without a result
    };
    std::function<DailyStatus()> dailyStatus;
    std::function<std::optional<std::uint64_t>()> beginDaily;

    static MainMenuHooks& Current();
};

}  // namespace Kestrova
