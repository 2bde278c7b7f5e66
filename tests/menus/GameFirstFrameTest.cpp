// The first picture of the game screen, as the program shows it: the game set loaded behind the
// loading panel and then made active. The quiz is prepared on a worker (in slices where there
// are no threads), so the screen's bars and board wait for the first question: the first frame
// that shows them shows a whole question, never an empty card or a blank diamond chip.
#include <gtest/gtest.h>

#include "MenuPlayer.h"
#include "core/PrefsManager.h"
#include "core/PrefsValues.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/KSVGameSceneController.h"

namespace Kestrova {
namespace {

using testing::MenuPlayer;

constexpr std::string_view BOARD = "GameScene/GameCanvas/Board";
constexpr std::string_view TOP_BAR = "GameScene/GameCanvas/TopBar";
constexpr std::string_view BOTTOM_BAR = "GameScene/GameCanvas/BottomBar";
constexpr std::string_view DIAMONDS = "GameScene/GameCanvas/TopBar/Row/Trailing/Diamonds/Value";
constexpr std::string_view COUNTER = "GameScene/GameCanvas/TopBar/Row/Title";

TEST(GameFirstFrame, TheFirstFrameThatShowsTheBoardShowsAWholeQuestion) {
    for (const auto type : {PrefsValues::QuestionsType::TEXT, PrefsValues::QuestionsType::IMAGES}) {
        SCOPED_TRACE(static_cast<int>(type));
        MenuPlayer::Setup setup;
        setup.prepareStore = [type] {
            engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);
            engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTION_TYPE, static_cast<int>(type));
        };
        MenuPlayer player(setup);
        ASSERT_TRUE(player.started);
        ASSERT_TRUE(player.driver->Tap(testing::PLAY_BUTTON));
        // One frame at a time: until the question is ready the bars are hidden with the board.
        ASSERT_TRUE(player.StepUntil([&] {
            const bool anyShown = player.driver->IsVisible(BOARD) ||
                                  player.driver->IsVisible(TOP_BAR) ||
                                  player.driver->IsVisible(BOTTOM_BAR);
            if (anyShown) {
                const KSVGameSceneController* game = testing::GameController();
                EXPECT_TRUE(game != nullptr && game->gameState &&
                            game->gameState->playState == KSVGameState::PlayState::STATE_RUNNING);
            }
            return anyShown;
        }));
        EXPECT_TRUE(player.driver->IsVisible(BOARD));
        EXPECT_TRUE(player.driver->IsVisible(TOP_BAR));
        EXPECT_TRUE(player.driver->IsVisible(BOTTOM_BAR));
        EXPECT_NE(player.Text(DIAMONDS), "");
        EXPECT_NE(player.Text(COUNTER), "");
        const KSVGameSceneController* game = testing::GameController();
        ASSERT_NE(game, nullptr);
        if (type == PrefsValues::QuestionsType::TEXT) {
            EXPECT_TRUE(player.driver->IsVisible("GameScene/GameCanvas/Board/NameAnswers"));
            EXPECT_FALSE(game->mainQuestionImage->sprite().IsEmpty());
            EXPECT_EQ(game->mainQuestionImage->color().a, 1.f);
        } else {
            EXPECT_TRUE(player.driver->IsVisible("GameScene/GameCanvas/Board/PortraitAnswers"));
            ASSERT_NE(game->mainQuestionText, nullptr);
            EXPECT_NE(game->mainQuestionText->text(), "");
        }
    }
}

}  // namespace
}  // namespace Kestrova
