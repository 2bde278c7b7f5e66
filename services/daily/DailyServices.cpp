/*
 * Links the daily record to the menu and game screen through their hooks, so neither has to call
 * DailyRecord itself. The menu asks for the status and begins the attempt; the game screen then
 * reports its state back.
 */
#include "services/daily/DailyServices.h"

#include "core/KSVGameState.h"
#include "game/GameScreenHooks.h"
#include "menus/MainMenuHooks.h"
#include "services/daily/DailyRecord.h"

namespace Kestrova {

void InstallDailyServices() {
    MainMenuHooks& menu = MainMenuHooks::Current();
    menu.dailyStatus = [] {
        const DailyRecord::Status status = DailyRecord::GetStatus();
        return MainMenuHooks::DailyStatus{.playedToday = status.playedToday,
                                          .streak = status.streak,
                                          .result = status.result,
                                          .shareText = DailyRecord::ShareText()};
    };
    menu.beginDaily = [] { return DailyRecord::Begin(); };
    const auto keepResult = [](const KSVGameState& state) {
        // Other variants share these hooks and must not overwrite the daily result.
        if (state.rulesSet.variant == GameVariant::DAILY) {
            DailyRecord::Finish(state);
        }
    };
    // Storing after each answer keeps the score so far when the game never reaches its end.
    GameScreenHooks::Current().variantAnswer = keepResult;
    GameScreenHooks::Current().variantGameOver = keepResult;
}

void RemoveDailyServices() {
    MainMenuHooks& menu = MainMenuHooks::Current();
    menu.dailyStatus = nullptr;
    menu.beginDaily = nullptr;
    GameScreenHooks::Current().variantGameOver = nullptr;
    GameScreenHooks::Current().variantAnswer = nullptr;
}

}  // namespace Kestrova
