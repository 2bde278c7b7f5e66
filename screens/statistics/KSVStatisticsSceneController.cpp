/*
 * Shows the stored game statistics as counts and as percentages. Start reads them from
 * StatsManager through ShowStats and ShowPercentStats, then runs the translator over the finished
 * labels. OnEnable and the language message run only the translator and leave the numbers as they
 * are. Both passes read the same keys, so a percentage belongs to the count shown with it.
 */
#include "screens/statistics/KSVStatisticsSceneController.h"

#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/Format.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "progress/StatsManager.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/SceneActivator.h"

namespace Kestrova {

namespace {

constexpr std::string_view ON_LANGUAGE_CHANGE = "OnLanguageChange";
// A fixed text without decimals, unlike the parts, which are written with two.
constexpr std::string_view WHOLE_SHARE = "100%";

// All label writing ends up here, so a label that is not set is left out without disturbing the
// others.
void Show(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void ShowCount(engine::Text* label, std::int64_t value) {
    Show(label, engine::Format("{0}", value));
}

// count / whole * 100 in single precision; 0 without a whole. Sums of counts are 64-bit, so
// three large stored counts cannot overflow.
float Share(std::int64_t count, std::int64_t whole) {
    // Testing for at least 1 keeps the division away from zero when nothing has been played. For 7
    // of 9 the result is about 77.78.
    return whole >= 1 ? static_cast<float>(count) / static_cast<float>(whole) * 100.f : 0.f;
}

// Each part is rounded by itself, so three equal parts read "33.33%" and add up to 99.99, not 100.
void ShowShare(engine::Text* label, std::int64_t count, std::int64_t whole) {
    Show(label, engine::Format("{0:0.00}%", Share(count, whole)));
}

// One whole and its three parts, each as a label followed by its count. The callers fill it by
// position, so the order of the fields must match theirs; two swapped parts would still compile
// and show under the wrong labels.
struct Shares {
    engine::Text* whole;
    std::int64_t wholeCount;
    engine::Text* first;
    std::int64_t firstCount;
    engine::Text* second;
    std::int64_t secondCount;
    engine::Text* third;
    std::int64_t thirdCount;
};

void ShowShares(const Shares& s) {
    ShowShare(s.first, s.firstCount, s.wholeCount);
    ShowShare(s.second, s.secondCount, s.wholeCount);
    ShowShare(s.third, s.thirdCount, s.wholeCount);
    // With nothing counted the whole's label is blank, while the parts still read "0.00%".
    Show(s.whole, s.wholeCount != 0 ? std::string(WHOLE_SHARE) : std::string());
}

}  // namespace

KSVStatisticsSceneController::KSVStatisticsSceneController() {
    RegisterMessage(std::string(ON_LANGUAGE_CHANGE),
                    std::function<void()>([this] { OnLanguageChange(); }));
}

void KSVStatisticsSceneController::OnEnable() {
    OnLanguageChange();
}

void KSVStatisticsSceneController::Start() {
    ShowStats();
    ShowPercentStats();
    // The numbers are texts of the screen's own: cut and sized with the rest.
    OnLanguageChange();
}

void KSVStatisticsSceneController::Update() {
    if (SceneActivator::IsBackPressedOn(*this)) {
        ToLastScene();
    }
}

void KSVStatisticsSceneController::ShowStats() {
    const StatsManager& stats = StatsManager::Instance();
    const auto get = [&stats](std::string_view key) { return stats.GetGameStats(key); };
    ShowCount(allGamesResultText, get(StatsManager::ALL_GAMES_NUMBER_STATS_KEY));
    ShowCount(clearWonGamesResultText, get(StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY));
    ShowCount(finishedGamesResultText, get(StatsManager::FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY));
    ShowCount(lostGamesResultText, get(StatsManager::LOST_ALL_GAMES_NUMBER_STATS_KEY));
    // Held in variables because each count is used twice: in the total of all questions and on its
    // own line.
    const std::int64_t correct = get(StatsManager::CORRECT_ANSWERS_NUMBER_STATS_KEY);
    const std::int64_t incorrect = get(StatsManager::INCORRECT_ANSWERS_NUMBER_STATS_KEY);
    const std::int64_t unanswered = get(StatsManager::WITHOUT_ANSWERS_NUMBER_STATS_KEY);
    // No total is read for questions; it is the sum of the three outcomes, for example 30 + 15 + 5
    // = 50.
    ShowCount(allQuestionsResultText, correct + incorrect + unanswered);
    ShowCount(correctResultText, correct);
    ShowCount(incorrectResultText, incorrect);
    ShowCount(withoutAnswersResultText, unanswered);
    ShowCount(currentWinningStreakResultText, get(StatsManager::CURRENT_WIN_IN_ROW_KEY));
    ShowCount(bestWinningStreakResultText, get(StatsManager::BEST_WIN_IN_ROW_KEY));
    ShowCount(allPointsResultText, get(StatsManager::ALL_POINTS_NUMBER_STATS_KEY));
    ShowCount(bestPointsResultText, get(StatsManager::BEST_POINTS_PER_GAME_NUMBER_STATS_KEY));
}

void KSVStatisticsSceneController::ShowPercentStats() {
    const StatsManager& stats = StatsManager::Instance();
    const auto get = [&stats](std::string_view key) { return stats.GetGameStats(key); };
    // The whole here is the stored number of games, not the sum of the three parts, so these need
    // not reach 100: with 20 games, 5, 8 and 4 give 25.00%, 40.00% and 20.00%.
    ShowShares({allGamesPercentText, get(StatsManager::ALL_GAMES_NUMBER_STATS_KEY),
                clearWonGamesPercentText, get(StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY),
                finishedGamesPercentText,
                get(StatsManager::FINISHED_WON_ALL_GAMES_NUMBER_STATS_KEY), lostGamesPercentText,
                get(StatsManager::LOST_ALL_GAMES_NUMBER_STATS_KEY)});
    const std::int64_t correct = get(StatsManager::CORRECT_ANSWERS_NUMBER_STATS_KEY);
    const std::int64_t incorrect = get(StatsManager::INCORRECT_ANSWERS_NUMBER_STATS_KEY);
    const std::int64_t unanswered = get(StatsManager::WITHOUT_ANSWERS_NUMBER_STATS_KEY);
    // Here the whole is the sum of its parts: 30, 15 and 5 give 60.00%, 30.00% and 10.00%, which
    // make up 100 apart from rounding.
    ShowShares({allQuestionsPercentText, correct + incorrect + unanswered, correctPercentText,
                correct, incorrectPercentText, incorrect, withoutAnswersPercentText, unanswered});
}

void KSVStatisticsSceneController::OnLanguageChange() {
    // The screen also works without a translator; its numbers are written all the same.
    if (translator != nullptr) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

void KSVStatisticsSceneController::ToLastScene() {
    KSVSceneLoadingHelper::ToLastScene();
}

}  // namespace Kestrova
