// The first picture of the game screen, as the program shows it: the game set loaded behind the
// loading panel and then made active. That first drawn frame already shows what the screen's
// Start sets up (the empty question card in its own colour), never the screen as built.
#include <gtest/gtest.h>

#include "MenuPlayer.h"
#include "core/PrefsManager.h"
#include "core/PrefsValues.h"
#include "engine/ui/Image.h"
#include "game/KSVGameSceneController.h"
#include "look/Theme.h"
#include "tests/engine_ui/PixelProbe.h"

namespace Kestrova {
namespace {

using testing::MenuPlayer;

constexpr std::string_view GAME_CANVAS = "GameScene/GameCanvas";
constexpr std::string_view QUESTION_CARD = "GameScene/GameCanvas/Board/QuestionCard/QuestionImage";
constexpr float WINDOW_SCALE = 540.f / 1080.f;  // the player's window: no letterbox

TEST(GameFirstFrame, TheFirstDrawnFrameOfAGameShowsTheCardInItsOwnColour) {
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
        // One frame at a time, up to the first one drawn with the game screen shown.
        ASSERT_TRUE(player.StepUntil([&] { return player.driver->IsVisible(GAME_CANVAS); }));
        const auto center = player.driver->CenterOf(QUESTION_CARD);
        ASSERT_TRUE(center.has_value());
        const SDL_Color drawn = enginetest::PixelAt(player.driver->renderer(),
                                                    static_cast<int>(center->x * WINDOW_SCALE),
                                                    static_cast<int>(center->y * WINDOW_SCALE));
        const engine::Color panel = Look::Theme::PANEL;
        constexpr float TOLERANCE = 3.f;
        EXPECT_NEAR(drawn.r, panel.r * 255.f, TOLERANCE);
        EXPECT_NEAR(drawn.g, panel.g * 255.f, TOLERANCE);
        EXPECT_NEAR(drawn.b, panel.b * 255.f, TOLERANCE);
        EXPECT_FALSE(player.driver->IsVisible("GameScene/GameCanvas/Board/NameAnswers"));
        EXPECT_FALSE(player.driver->IsVisible("GameScene/GameCanvas/Board/PortraitAnswers"));

        // Then a name question's portrait fills it.
        ASSERT_TRUE(player.StepUntil(testing::QuestionRunning));
        if (type == PrefsValues::QuestionsType::TEXT) {
            const KSVGameSceneController* game = testing::GameController();
            EXPECT_FALSE(game->mainQuestionImage->sprite().IsEmpty());
            EXPECT_EQ(game->mainQuestionImage->color().a, 1.f);
        }
    }
}

}  // namespace
}  // namespace Kestrova
