// A whole game with the keyboard alone, through the headless driver's key commands: from the
// main menu into a free game, every question picked with a digit and answered with Enter, the
// round-over dialogs, the summary, and Back to the menu. No tap anywhere.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "MenuPlayer.h"
#include "core/KSVGameState.h"
#include "core/PrefsManager.h"
#include "core/PrefsValues.h"
#include "engine/core/Find.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "game/KSVGameSceneController.h"
#include "progress/StatsManager.h"

namespace Kestrova {
namespace {

using Nav = KSVSceneLoadingHelper;
using testing::MenuPlayer;

// Must agree with the QuestionsNumber::FIVE stored by FiveQuickQuestions: the loop picks the
// dialog button by it, and the final statistics must add up to it.
constexpr int QUESTIONS = 5;
constexpr std::string_view ANSWER_BUTTON =
    "GameScene/GameCanvas/BottomBar/AnswerPulse/AnswerButton";
constexpr std::string_view ROUND_OVER_CONTINUE =
    "GameScene/GameCanvas/RoundOverDialog/Card/YesButton";
constexpr std::string_view ROUND_OVER_NEXT = "GameScene/GameCanvas/RoundOverDialog/Card/NextButton";

// Looks the controller up afresh on each call and gives null while the object or its component
// does not exist, so it can be asked before the game scene is there.
KSVGameSceneController* GameController() {
    engine::GameObject* host = engine::FindObjectByName("GameSceneController");
    return host != nullptr ? host->GetComponent<KSVGameSceneController>() : nullptr;
}

// Serves as the StepUntil condition, so a missing controller counts as "not yet" rather than as a
// failure.
bool QuestionRunning() {
    const KSVGameSceneController* game = GameController();
    return game != nullptr && game->AnswersTakePicks();
}

// Compares object identity, not names. A path that finds nothing gives null, which never equals
// the focused object's address, so the result is false; a focused control with the ring hidden is
// false too.
bool FocusIsOn(const MenuPlayer& player, std::string_view path) {
    const engine::Selectable* focused = engine::FocusRing::focused();
    return engine::FocusRing::isShown() && focused != nullptr &&
           &focused->gameObject() == player.driver->Find(path);
}

class KeyboardGame : public ::testing::Test {
protected:
    // Static because it runs in the initialiser of player, while the fixture is still being
    // constructed. The lambda captures nothing, so it can be called at any later time.
    static MenuPlayer::Setup FiveQuickQuestions() {
        MenuPlayer::Setup setup;
        setup.prepareStore = [] {
            engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);  // not a first start
            engine::PlayerPrefs::SetInt(PrefsManager::KEY_TIMER,
                                        static_cast<int>(PrefsValues::Timer::TEN_SECONDS));
            engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER,
                                        static_cast<int>(PrefsValues::QuestionsNumber::FIVE));
        };
        return setup;
    }

    // Runs driver script lines; every one must hold.
    void Keys(std::string_view script) {
        // A failed line is reported without ending the test, so the steps after it still run.
        const auto result = engine::testing::RunScriptText(*player.driver, script, "keys");
        EXPECT_TRUE(result.ok) << ::testing::PrintToString(result.failures);
    }
    // Tabs until the ring is on the control; false when a whole round of Tabs misses it.
    bool TabTo(std::string_view path) {
        // The check comes before the press, so a control that already has the ring costs no Tab.
        // The bound ends the search when the path is never reached.
        for (int press = 0; press < 40; ++press) {
            if (FocusIsOn(player, path)) {
                return true;
            }
            Keys("key tab");
        }
        return false;
    }

    MenuPlayer player{FiveQuickQuestions()};
};

TEST_F(KeyboardGame, FromTheMenuThroughAWholeGameToTheSummaryAndBack) {
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(TabTo(testing::PLAY_BUTTON));
    Keys("key enter");
    ASSERT_TRUE(player.StepUntilShown(Nav::GAME_SCENE));
    for (int question = 1; question <= QUESTIONS; ++question) {
        SCOPED_TRACE(question);
        // Once this holds the controller exists, which makes the dereference on the next line
        // valid.
        ASSERT_TRUE(player.StepUntil(QuestionRunning));
        const auto* answers = GameController()->currentActiveToggleList;
        ASSERT_NE(answers, nullptr);
        // Questions 1 to 5 pick 2, 3, 4, 1, 2, so every digit is used at least once. Digits start
        // at 1 and the list at 0, hence pick - 1 below.
        const int pick = 1 + question % 4;
        Keys("key " + std::to_string(pick));
        EXPECT_TRUE((*answers)[static_cast<std::size_t>(pick - 1)]->isOn());
        // The digit also moves the focus to the answer button, so Enter confirms without any Tab.
        EXPECT_TRUE(FocusIsOn(player, ANSWER_BUTTON));
        Keys("key enter");
        // Questions 1 to 4 end with the continue button, the fifth with the one that leads to the
        // summary.
        const std::string_view next = question < QUESTIONS ? ROUND_OVER_CONTINUE : ROUND_OVER_NEXT;
        ASSERT_TRUE(player.StepUntil([&] { return player.driver->IsVisible(next); }));
        ASSERT_TRUE(TabTo(next));
        Keys("key space");
    }
    ASSERT_TRUE(player.StepUntilShown(Nav::SUMMARY_SCENE));
    Keys("key back");
    ASSERT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
    EXPECT_TRUE(player.driver->IsVisible(testing::PLAY_BUTTON));

    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::WITHOUT_ANSWERS_NUMBER_STATS_KEY), 0);
    // The picks are made without knowing the right answers, so only the sum is fixed: five
    // answers, right or wrong, and none missed.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::CORRECT_ANSWERS_NUMBER_STATS_KEY) +
                  engine::PlayerPrefs::GetInt(StatsManager::INCORRECT_ANSWERS_NUMBER_STATS_KEY),
              QUESTIONS);
}

}  // namespace
}  // namespace Kestrova
