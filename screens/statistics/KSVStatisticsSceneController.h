#pragma once
// The statistics screen ("StatisticsScene"): the lifetime statistics of StatsManager, games by
// result and answers by kind as counts and as shares in percent, the current and best runs of
// clear wins, and the points in total and of the best game. The numbers are read when the
// screen first runs (each load of a scene set that holds it starts it afresh). The labels are
// set up with the screen (StatisticsScene.cpp); a missing one is skipped. Main thread only.

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class TranslationApplyScript;

namespace Kestrova {

class KSVStatisticsSceneController : public engine::Component {
public:
    static constexpr std::string_view SceneName = "StatisticsScene";
    static constexpr std::string_view loggerClassName = "Kestrova.KSVStatisticsSceneController";

    // Counts
    engine::Text* allGamesResultText = nullptr;
    engine::Text* clearWonGamesResultText = nullptr;
    engine::Text* finishedGamesResultText = nullptr;
    engine::Text* lostGamesResultText = nullptr;
    engine::Text* allQuestionsResultText = nullptr;
    engine::Text* correctResultText = nullptr;
    engine::Text* incorrectResultText = nullptr;
    engine::Text* withoutAnswersResultText = nullptr;
    engine::Text* currentWinningStreakResultText = nullptr;
    engine::Text* bestWinningStreakResultText = nullptr;
    engine::Text* allPointsResultText = nullptr;
    engine::Text* bestPointsResultText = nullptr;
    // Shares
    engine::Text* allGamesPercentText = nullptr;
    engine::Text* clearWonGamesPercentText = nullptr;
    engine::Text* finishedGamesPercentText = nullptr;
    engine::Text* lostGamesPercentText = nullptr;
    engine::Text* allQuestionsPercentText = nullptr;
    engine::Text* correctPercentText = nullptr;
    engine::Text* incorrectPercentText = nullptr;
    engine::Text* withoutAnswersPercentText = nullptr;

    TranslationApplyScript* translator = nullptr;  // may be absent

    KSVStatisticsSceneController();

    void ShowStats();
    // Each share by itself, "0.00" and "%"; the whole lines "100%", or empty with nothing to
    // share.
    void ShowPercentStats();
    // Relabels the screen; also whenever it becomes active.
    void OnLanguageChange();
    // Back to the previous screen; also the Back key.
    void ToLastScene();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
};

}  // namespace Kestrova
