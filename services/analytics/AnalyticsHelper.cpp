/*
 * Turns calls from the game into analytics events, most with an optional log line first. Awake
 * claims the single instance and, if it wins, fills the hooks of the game, more-games and unlock
 * screens. Those hooks hold no helper but look up the current one when they run. OnDestroy empties
 * them again. The rewarded advert hooks are not among them: they are installed with the adverts.
 */
#include "services/analytics/AnalyticsHelper.h"

#include "core/KSVGameState.h"
#include "core/LevelType.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/sdk/Analytics.h"
#include "game/GameScreenHooks.h"
#include "menus/moregames/MoreGamesHooks.h"
#include "screens/ManagerPlacement.h"
#include "screens/category/UnlockDialogHooks.h"

namespace Kestrova::Utils {

namespace {

using engine::Format;
using engine::sdk::Analytics;

// These names are part of what is sent, so changing one splits the collected data between the old
// name and the new.
constexpr std::string_view SCREEN_NAME_PARAMETER = "screenName";
constexpr std::string_view RESULT_PARAMETER = "result";
constexpr std::string_view LEVEL_PARAMETER = "level";
constexpr std::string_view USER_CONFIRM_PARAMETER = "userConfirm";
constexpr std::string_view RTG_STAR_PARAMETER = "rtgStar";
constexpr std::string_view APP_LOGO_PARAMETER = "appLogo";

// The hooks call whichever helper is the instance when they run.
template <class Call>
void WithInstance(Call&& call) {
    // The call runs before this returns, so the hooks' lambdas may capture their arguments by
    // reference or as views.
    if (AnalyticsHelper* helper = AnalyticsHelper::instance()) {
        call(*helper);
    }
}

void InstallHooks() {
    GameScreenHooks::Current().logGameOver = [](const KSVGameState& state) {
        WithInstance([&state](AnalyticsHelper& helper) { helper.LogGameOver(state); });
    };
    MoreGamesHooks::Current().logMoreGamesAppClick = [](std::string_view game) {
        WithInstance([game](AnalyticsHelper& helper) { helper.LogMoreGamesAppClick(game); });
    };
    // The level goes out as the number behind its LevelType value, so renumbering that enum
    // changes what the events mean.
    UnlockDialogHooks::Current().logUnlockLevelForDiamonds = [](LevelType level) {
        WithInstance([level](AnalyticsHelper& helper) {
            helper.LogUnlockLevelForDiamonds(static_cast<std::int32_t>(level));
        });
    };
}

void RemoveHooks() {
    GameScreenHooks::Current().logGameOver = nullptr;
    MoreGamesHooks::Current().logMoreGamesAppClick = nullptr;
    UnlockDialogHooks::Current().logUnlockLevelForDiamonds = nullptr;
}

}  // namespace

// Only attaches the component; the claim to be the instance is made in Awake.
AnalyticsHelper& AnalyticsHelper::AddTo(engine::GameObject& object) {
    return object.AddComponent<AnalyticsHelper>();
}

// A second helper loses the claim and leaves the hooks as they are.
void AnalyticsHelper::Awake() {
    if (ClaimSingleInstance(*this)) {
        InstallHooks();
    }
}

// The check has to come before the release, since it relies on this helper still being the
// instance. A helper that never held the claim leaves the working one's hooks alone.
void AnalyticsHelper::OnDestroy() {
    if (GetInstance() == this) {
        RemoveHooks();
    }
    ReleaseSingleInstance(*this);
}

// With the log on, a click on star 4 gives "Kestrova.Utils.AnalyticsHelper: LogSummaryRTG: 4".
void AnalyticsHelper::DebugLine(std::string_view operation, std::string_view value) const {
    if (isEnabledDebugLog) {
        engine::Debug::Log(Format("{0}: {1}: {2}", loggerClassName, operation, value));
    }
}

void AnalyticsHelper::LogWatchRewardedAdOnClicked(std::string_view screenName) {
    DebugLine("LogWatchRewardedAdOnClicked", screenName);
    Analytics::LogEvent(REWARDED_AD_ON_CLICKED_EVENT, SCREEN_NAME_PARAMETER, screenName);
}

void AnalyticsHelper::LogWatchRewardedAdOnCompleted(bool result) {
    const std::string text = Format("{0}", result);  // the general form: "True" / "False"
    DebugLine("LogWatchRewardedAdOnCompleted", text);
    Analytics::LogEvent(REWARDED_AD_ON_COMPLETED_EVENT, RESULT_PARAMETER, text);
}

// The log line needs text, but the event gets the level as a number.
void AnalyticsHelper::LogUnlockLevelForDiamonds(std::int32_t level) {
    DebugLine("LogUnlockLevelForDiamonds", std::to_string(level));
    Analytics::LogEvent(UNLOCK_LEVEL_FOR_DIAMONDS_EVENT, LEVEL_PARAMETER, level);
}

void AnalyticsHelper::LogRTGDialogDecision(bool userConfirm) {
    // The words are written out here because Format would give "True" / "False", as in the
    // completed event.
    Analytics::LogEvent(RTG_DIALOG_DECISION_EVENT, USER_CONFIRM_PARAMETER,
                        userConfirm ? "true" : "false");
}

void AnalyticsHelper::LogSummaryRTG(std::int32_t clickedStar) {
    DebugLine("LogSummaryRTG", std::to_string(clickedStar));
    Analytics::LogEvent(SUMMARY_RTG_CLICK_EVENT, RTG_STAR_PARAMETER, clickedStar);
}

void AnalyticsHelper::LogMoreGamesAppClick(std::string_view appName) {
    DebugLine("LogMoreGamesAppClick", appName);
    Analytics::LogEvent(MORE_GAMES_APP_CLICK_EVENT, APP_LOGO_PARAMETER, appName);
}

// The level goes into the event's name and the result into its parameter, so each level is counted
// as an event of its own. The log line is built here because it shows both values, which DebugLine
// has no room for.
void AnalyticsHelper::LogGameOver(const KSVGameState& gameState) {
    const std::string name = GameOverEventName(gameState);
    const std::string_view result = ToString(gameState.result);
    if (isEnabledDebugLog) {
        engine::Debug::Log(
            Format("{0}: LogGameOver: {1}: Result:{2}", loggerClassName, name, result));
    }
    Analytics::LogEvent(name, RESULT_PARAMETER, result);
}

// The name follows ToString of the level, so renaming a level there starts a new event.
std::string AnalyticsHelper::GameOverEventName(const KSVGameState& gameState) {
    return Format("{0}_{1}", GAME_OVER_EVENT, ToString(gameState.rulesSet.level));
}

// AddTo is handed over as the way to put the helper on the object made for it under OBJECT_NAME.
int InstallAnalytics() {
    return PlaceManagerWithScenes<AnalyticsHelper>(std::string(AnalyticsHelper::OBJECT_NAME),
                                                   AnalyticsHelper::AddTo);
}

}  // namespace Kestrova::Utils
