/*
 * Assembles the statistics scene from the widgets that BuildStatisticsLayout returns. The row
 * labels go to a TranslationApplyScript with their keys, and the number texts go both there and
 * into the pointers of the controller. Both connections are made by row index, so the row order in
 * StatisticsSceneLayout.cpp, the key lists in AddTranslations and the indices in WireLabels must
 * change together.
 */
#include "screens/statistics/StatisticsScene.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "look/Elements.h"
#include "screens/ScreenScene.h"
#include "screens/statistics/KSVStatisticsSceneController.h"
#include "screens/statistics/StatisticsSceneLayout.h"

namespace Kestrova {

namespace {

// All three panels use the same groups: the twelve row labels form one, the twelve counts the
// second and the eight shares the third.
constexpr std::int32_t LABEL_SIZE_GROUP = 1;
constexpr std::int32_t COUNT_SIZE_GROUP = 2;
constexpr std::int32_t PERCENT_SIZE_GROUP = 3;

void AddTarget(TranslationApplyScript& translator, engine::Text* label, KeyName key,
               std::int32_t sizeGroup, bool sizeIgnore = false) {
    KeyText entry;
    entry.KeyEnum = key;
    entry.Target = label;
    entry.SizeGroup = sizeGroup;
    entry.SizeIgnore = sizeIgnore;
    translator.translationTargets.push_back(std::move(entry));
}

// Numbers are the screen's own texts: sized with each other, never shortened.
void AddNumber(TranslationApplyScript& translator, engine::Text* label, std::int32_t sizeGroup) {
    // The records panel has no share column, so its four percent pointers are null and get no
    // entry.
    if (label == nullptr) {
        return;
    }
    KeyText entry;
    entry.Target = label;
    entry.SizeGroup = sizeGroup;
    // A number has no KeyEnum of its own; this flag marks the entry so that the text already on
    // the label is kept.
    entry.DontApplyTranslation = true;
    entry.DontCutTooLong = true;
    translator.translationTargets.push_back(std::move(entry));
}

// Pairs rows[i] with keys[i], so a key out of order would put a wrong caption beside a right
// number. A panel with shares adds 12 entries, the records panel 8; with the title that makes 12 +
// 12 + 8 + 1 = 33.
void AddPanel(TranslationApplyScript& translator, const StatisticsPanelParts& rows,
              const std::array<KeyName, STATISTICS_PANEL_ROWS>& keys) {
    for (std::size_t i = 0; i < STATISTICS_PANEL_ROWS; ++i) {
        AddTarget(translator, rows[i].label, keys[i], LABEL_SIZE_GROUP);
        AddNumber(translator, rows[i].count, COUNT_SIZE_GROUP);
        AddNumber(translator, rows[i].percent, PERCENT_SIZE_GROUP);
    }
}

void AddTranslations(TranslationApplyScript& translator, const StatisticsSceneParts& parts) {
    // The title belongs to none of the three column groups and opts out of common sizing.
    AddTarget(translator, parts.topBar.title, KeyName::STATS_TITLE, 0, true);
    AddPanel(translator, parts.games,
             {KeyName::ALL_GAMES_KEY, KeyName::WON_GAMES_KEY, KeyName::FINISHED_GAMES_KEY,
              KeyName::LOST_GAMES_KEY});
    AddPanel(translator, parts.answers,
             {KeyName::ALL_QUESTIONS_SUMMARY_KEY, KeyName::CORRECT_ANSWERS_SUMMARY_KEY,
              KeyName::INCORRECT_ANSWERS_SUMMARY_KEY, KeyName::WITHOUT_ANSWERS_SUMMARY_KEY});
    AddPanel(translator, parts.records,
             {KeyName::CURRENT_WINNING_STREAK_KEY, KeyName::BEST_WINNING_STREAK_KEY,
              KeyName::ALL_POINTS_KEY, KeyName::BEST_POINTS_KEY});
}

// The controller has no share fields for the records, whose percent pointers are null, so only
// games and answers are wired in the second half.
void WireLabels(KSVStatisticsSceneController& c, const StatisticsSceneParts& parts) {
    c.allGamesResultText = parts.games[0].count;
    c.clearWonGamesResultText = parts.games[1].count;
    c.finishedGamesResultText = parts.games[2].count;
    c.lostGamesResultText = parts.games[3].count;
    c.allQuestionsResultText = parts.answers[0].count;
    c.correctResultText = parts.answers[1].count;
    c.incorrectResultText = parts.answers[2].count;
    c.withoutAnswersResultText = parts.answers[3].count;
    c.currentWinningStreakResultText = parts.records[0].count;
    c.bestWinningStreakResultText = parts.records[1].count;
    c.allPointsResultText = parts.records[2].count;
    c.bestPointsResultText = parts.records[3].count;
    c.allGamesPercentText = parts.games[0].percent;
    c.clearWonGamesPercentText = parts.games[1].percent;
    c.finishedGamesPercentText = parts.games[2].percent;
    c.lostGamesPercentText = parts.games[3].percent;
    c.allQuestionsPercentText = parts.answers[0].percent;
    c.correctPercentText = parts.answers[1].percent;
    c.incorrectPercentText = parts.answers[2].percent;
    c.withoutAnswersPercentText = parts.answers[3].percent;
}

}  // namespace

void RegisterStatisticsScene() {
    engine::SceneManager::RegisterScene(std::string(KSVStatisticsSceneController::SceneName),
                                        BuildStatisticsScene);
}

void BuildStatisticsScene(engine::Scene& scene) {
    // The root first: its SceneActivator hides the content before any of it wakes.
    engine::GameObject& root = MakeScreenRoot(scene);
    engine::GameObject& canvas = Look::MakeScreenCanvas(scene, std::string(STATISTICS_CANVAS_NAME));
    // The canvas goes under the hidden root before anything is built on it, which leaves time to
    // fill in the controller's pointers below before the screen is shown.
    canvas.SetParent(&root);
    const StatisticsSceneParts parts = BuildStatisticsLayout(canvas);

    engine::GameObject& host = canvas.CreateChild(std::string(STATISTICS_CONTROLLER_OBJECT_NAME));
    auto& translator = host.AddComponent<TranslationApplyScript>();
    AddTranslations(translator, parts);
    auto& controller = host.AddComponent<KSVStatisticsSceneController>();
    controller.translator = &translator;
    WireLabels(controller, parts);
    // The listener keeps a reference to the controller, not a copy. Button and controller both
    // live below this canvas, and the local parts struct is not captured.
    parts.topBar.leading.button->onClick().AddListener([&controller] { controller.ToLastScene(); });
}

}  // namespace Kestrova
