#pragma once
// A game started from the main menu, played as a player taps: what the question on screen
// asks, an answer picked or left out, the round-over dialog's buttons.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "MenuPlayer.h"
#include "core/KSVGameState.h"
#include "engine/ui/Toggle.h"

namespace Kestrova::testing {

inline constexpr std::string_view MENU_ANSWER_BUTTON =
    "GameScene/GameCanvas/BottomBar/AnswerPulse/AnswerButton";
inline constexpr std::string_view MENU_ROUND_OVER_CONTINUE =
    "GameScene/GameCanvas/RoundOverDialog/Card/YesButton";
inline constexpr std::string_view MENU_ROUND_OVER_NEXT =
    "GameScene/GameCanvas/RoundOverDialog/Card/NextButton";
inline constexpr std::string_view MENU_ROUND_OVER_TEXT =
    "GameScene/GameCanvas/RoundOverDialog/Card/Text";

// One question as it was shown: the person asked, the answers in their places, its kind.
struct ShownQuestion {
    std::int32_t asked = -1;
    std::vector<std::int32_t> answers;
    KSVQuizEntry::QuizType kind = KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT;
    bool operator==(const ShownQuestion&) const = default;
};

class MenuGame {
public:
    explicit MenuGame(MenuPlayer& player) : player_(player) {}

    static KSVGameState* State() {
        KSVGameSceneController* game = GameController();
        return game != nullptr ? game->gameState.get() : nullptr;
    }
    bool WaitForQuestion() { return player_.StepUntil(QuestionRunning); }
    ShownQuestion Shown() const {
        ShownQuestion shown;
        const KSVQuizEntry* entry = State()->GetCurrentQuizEntry();
        shown.kind = entry->typeQuiz;
        for (const KSVPersonPtr& person : entry->peopleList) {
            shown.answers.push_back(person->id);
            if (person->isCorrectAnswer) {
                shown.asked = person->id;
            }
        }
        return shown;
    }
    // Picks the right answer or a wrong one and answers; the round-over dialog is then up.
    void Answer(bool right) {
        const KSVGameState& state = *State();
        engine::Toggle* pick = nullptr;
        for (const auto& [toggle, person] : *state.currentEntryQuizDict) {
            if (person->isCorrectAnswer == right && toggle->gameObject().activeSelf()) {
                pick = toggle;
                break;
            }
        }
        ASSERT_NE(pick, nullptr);
        ASSERT_TRUE(player_.driver->Tap(pick->gameObject().GetPath()));
        ASSERT_TRUE(player_.driver->Tap(MENU_ANSWER_BUTTON));
    }
    // Every question answered as `right` says (by its number from 0), the summary passed by,
    // back at the menu (or left shown); the questions as shown.
    std::vector<ShownQuestion> PlayToTheEnd(const std::function<bool(std::size_t)>& right,
                                            bool leaveSummary = true) {
        std::vector<ShownQuestion> shown;
        for (std::size_t question = 0;; ++question) {
            EXPECT_TRUE(WaitForQuestion()) << "question " << question;
            if (State() == nullptr ||
                State()->playState != KSVGameState::PlayState::STATE_RUNNING) {
                return shown;
            }
            shown.push_back(Shown());
            Answer(right(question));
            if (State()->isGameOver()) {
                break;
            }
            EXPECT_TRUE(player_.driver->Tap(MENU_ROUND_OVER_CONTINUE));
        }
        EXPECT_TRUE(
            player_.StepUntil([&] { return player_.driver->IsVisible(MENU_ROUND_OVER_NEXT); }));
        EXPECT_TRUE(player_.driver->Tap(MENU_ROUND_OVER_NEXT));
        EXPECT_TRUE(player_.StepUntilShown(KSVSceneLoadingHelper::SUMMARY_SCENE));
        if (!leaveSummary) {
            return shown;
        }
        player_.driver->PressBack();
        EXPECT_TRUE(player_.StepUntilShown(KSVSceneLoadingHelper::MAIN_MENU_SCENE));
        return shown;
    }
    // The game's menu button and yes: the game ends where it stands.
    void Quit() {
        EXPECT_TRUE(player_.driver->Tap(GAME_MENU_BUTTON));
        EXPECT_TRUE(player_.driver->Tap(GAME_SURE_YES));
        EXPECT_TRUE(player_.StepUntilShown(KSVSceneLoadingHelper::MAIN_MENU_SCENE));
    }

private:
    MenuPlayer& player_;
};

}  // namespace Kestrova::testing
