#pragma once
// Sends the game's analytics events, one parameter each, to the analytics SDK: game results,
// rewarded-advert clicks and outcomes, levels bought, rating decisions and clicks on the
// maker's other games. One long-lived instance; while it lives it gives the game screen, the
// more-games screen and the unlock level dialog their analytics hooks, so callers there send
// an event only when it exists. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class GameObject;
}

namespace Kestrova {
class KSVGameState;
}

namespace Kestrova::Utils {

class AnalyticsHelper final : public engine::Component,
                              public engine::SingleInstance<AnalyticsHelper> {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.Utils.AnalyticsHelper";
    static constexpr std::string_view OBJECT_NAME = "AnalyticsHelper";

    static constexpr std::string_view REWARDED_AD_ON_CLICKED_EVENT = "rewardedAdOnClicked";
    static constexpr std::string_view REWARDED_AD_ON_COMPLETED_EVENT = "rewardedAdOnCompleted";
    static constexpr std::string_view UNLOCK_LEVEL_FOR_DIAMONDS_EVENT = "unlockLevelForDiamonds";
    static constexpr std::string_view RTG_DIALOG_DECISION_EVENT = "rtgDialogDecision";
    static constexpr std::string_view SUMMARY_RTG_CLICK_EVENT = "summaryRTGClick";
    static constexpr std::string_view MORE_GAMES_APP_CLICK_EVENT = "moreGamesAppClick";
    static constexpr std::string_view GAME_OVER_EVENT = "gameOver";

    bool isEnabledDebugLog = false;  // set with the scene: a line before each event

    static AnalyticsHelper* instance() { return GetInstance(); }

    void LogWatchRewardedAdOnClicked(std::string_view screenName);
    // true: a reward was credited; false: no advert could be shown. Sent as "True" / "False".
    void LogWatchRewardedAdOnCompleted(bool result);
    void LogUnlockLevelForDiamonds(std::int32_t level);
    // Sent as "true" / "false".
    void LogRTGDialogDecision(bool userConfirm);
    void LogSummaryRTG(std::int32_t clickedStar);
    void LogMoreGamesAppClick(std::string_view appName);
    // "gameOver_<level name>" with the result's name.
    void LogGameOver(const KSVGameState& gameState);

    // "gameOver_LEVEL_3" for a game of level 3.
    static std::string GameOverEventName(const KSVGameState& gameState);

    static AnalyticsHelper& AddTo(engine::GameObject& object);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DebugLine(std::string_view operation, std::string_view value) const;
};

// Adds a load step to the running engine that places the AnalyticsHelper with the first scene
// that loads while there is none. Returns the step's id.
int InstallAnalytics();

}  // namespace Kestrova::Utils
