// Pictures of the game screen in six languages at phone and tablet sizes, kept as artefacts under
// artefacts/game/ of the build folder for people to look at, with the real portraits (skipped
// when the build has not staged the pack). The test checks that each is written, that every
// answer name is shown whole, not shortened, and that in portrait questions the portraits get
// the board: large, inside it, under the name strip and apart from each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "GameScreenTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/ScreenShotCase.h"

namespace Kestrova {
namespace {

using test_support::ShotCase;
using testing::GamePlayer;
using testing::QuizDatabase;
using testing::StoredSettings;

class GameScreenShots : public ::testing::TestWithParam<ShotCase> {
protected:
    void SetUp() override {
        if (const std::string missing = testing::GameAssets::MissingPortraitPack();
            !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        engine::Random::InitState(5);
    }

    std::unique_ptr<GamePlayer> StartGame(const StoredSettings& settings) {
        const ShotCase& c = GetParam();
        auto player =
            std::make_unique<GamePlayer>(QuizDatabase::Real, c.width, c.height, c.language);
        testing::StoreSettings(settings);
        EXPECT_TRUE(player->Start(GameStart::Request::Free()));
        return player;
    }

    // Lets fades and the pulse settle, then saves the picture.
    void Shot(GamePlayer& player, const std::string& name) {
        player.driver->RunFor(0.4);
        const std::filesystem::path file = std::filesystem::path("artefacts/game") /
                                           test_support::ShotName(GetParam()) / (name + ".png");
        std::filesystem::remove(file);
        ASSERT_TRUE(player.driver->Capture(file)) << name;
        EXPECT_GT(std::filesystem::file_size(file), 1000u) << name;
    }

    // The portraits of the question on screen: each at least `minWidth` of the canvas width,
    // within the board, below the name strip and overlapping neither it nor each other.
    static void ExpectPortraitsFillTheBoard(GamePlayer& player, float minWidth) {
        using engine::RectTransform;
        const auto rectOf = [&player](std::string_view path) {
            return RectTransform::Of(*player.driver->Find(path)).GetCanvasRect();
        };
        const engine::RectF board = rectOf("GameCanvas/Board");
        const engine::RectF strip = rectOf("GameCanvas/Board/QuestionCard");
        EXPECT_TRUE(test_support::Inside(strip, board));
        std::vector<engine::RectF> portraits;
        for (const auto& [toggle, person] : *player.state().currentEntryQuizDict) {
            const engine::RectF rect = RectTransform::Of(toggle->gameObject()).GetCanvasRect();
            const std::string where = person->name;
            EXPECT_GE(rect.width, minWidth * 1080.f) << where;
            EXPECT_TRUE(test_support::Inside(rect, board)) << where;
            EXPECT_GE(rect.y, strip.Bottom()) << where;
            for (const engine::RectF& other : portraits) {
                EXPECT_FALSE(test_support::Overlap(rect, other)) << where;
            }
            portraits.push_back(rect);
        }
    }

    static void ExpectWholeNames(GamePlayer& player) {
        for (const auto& [toggle, person] : *player.state().currentEntryQuizDict) {
            if (auto* label = toggle->gameObject().GetComponentInChildren<engine::Text>(true)) {
                EXPECT_EQ(label->text(), person->name);
            }
        }
    }
};

TEST_P(GameScreenShots, NameQuestionsAndTheDialogs) {
    auto player = StartGame(
        {.answers = PrefsValues::AnswersNumber::FOUR, .type = PrefsValues::QuestionsType::TEXT});
    ExpectWholeNames(*player);
    Shot(*player, "name_question_4");
    player->Answer(true);
    Shot(*player, "round_over_right");
    player->Continue();
    ASSERT_TRUE(player->driver->Tap(testing::HINT_BUTTON));
    Shot(*player, "hint_confirmation");
    ASSERT_TRUE(player->driver->Tap("GameCanvas/HintSureDialog/Card/NoButton"));
    ASSERT_TRUE(player->driver->Tap(testing::MENU_BUTTON));
    Shot(*player, "leave_confirmation");
    ASSERT_TRUE(player->driver->Tap(testing::SURE_NO));
    player->Answer(false);
    Shot(*player, "round_over_wrong");

    player.reset();  // one engine at a time
    player = StartGame(
        {.answers = PrefsValues::AnswersNumber::SIX, .type = PrefsValues::QuestionsType::TEXT});
    ExpectWholeNames(*player);
    Shot(*player, "name_question_6");
}

TEST_P(GameScreenShots, PortraitQuestionsAndTheFinalDialog) {
    auto player = StartGame(
        {.answers = PrefsValues::AnswersNumber::FOUR, .type = PrefsValues::QuestionsType::IMAGES});
    ExpectPortraitsFillTheBoard(*player, 0.42f);
    Shot(*player, "portrait_question_4");
    ASSERT_TRUE(player->TapToggle(player->WrongToggle()));
    Shot(*player, "portrait_question_4_picked");

    player.reset();
    player = StartGame(
        {.answers = PrefsValues::AnswersNumber::SIX, .type = PrefsValues::QuestionsType::IMAGES});
    ExpectPortraitsFillTheBoard(*player, 0.34f);
    Shot(*player, "portrait_question_6");
    ASSERT_TRUE(player->driver->Tap(testing::MENU_BUTTON));
    ASSERT_TRUE(player->driver->Tap(testing::SURE_YES));
    Shot(*player, "final_dialog");
}

INSTANTIATE_TEST_SUITE_P(Languages, GameScreenShots,
                         ::testing::Values(ShotCase{"en", 540, 960}, ShotCase{"en", 1080, 1920},
                                           ShotCase{"en", 1536, 2048}, ShotCase{"de", 540, 960},
                                           ShotCase{"de", 1080, 1920}, ShotCase{"de", 1536, 2048},
                                           ShotCase{"pl", 540, 960}, ShotCase{"pl", 1080, 1920},
                                           ShotCase{"ru", 540, 960}, ShotCase{"ru", 1080, 1920},
                                           ShotCase{"ja", 540, 960}, ShotCase{"ja", 1080, 1920},
                                           ShotCase{"ja", 1536, 2048}, ShotCase{"zh-rCN", 540, 960},
                                           ShotCase{"zh-rCN", 1080, 1920}, ShotCase{"en", 412, 915},
                                           ShotCase{"ja", 412, 915}),
                         [](const auto& info) { return test_support::ShotName(info.param); });

}  // namespace
}  // namespace Kestrova
