// Whole games on the game's own database: every question of a long free game and of the
// level with the largest category shows real portraits of the staged pack.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "GameScreenTestSupport.h"
#include "engine/ui/Image.h"

namespace Kestrova {
namespace {

using testing::GamePlayer;
using testing::QuizDatabase;
using testing::StoredSettings;

// Plays whole games on the real quiz database and checks, at each question, that the portraits on
// screen are true picture files. A parameter row gives the start request, the stored settings and
// the expected number of questions. The static helpers go from the current quiz entry to the
// images on screen and on to the files behind them. The one test stores the settings, starts the
// game and repeats check, answer and continue up to the last answer, then reads the result and the
// log.
struct PortraitGame {
    const char* name;
    GameStart::Request request;
    StoredSettings settings;  // read by free games only
    int questions;
};

void PrintTo(const PortraitGame& game, std::ostream* os) {
    *os << game.name;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

class RealPortraitGames : public ::testing::TestWithParam<PortraitGame> {
protected:
    void SetUp() override {
        // A non-empty text is the reason for the skip. GTEST_SKIP returns from here, and the test
        // body is then not run, so a checkout without the pack reports a skip, not a failure.
        if (const std::string missing = testing::GameAssets::MissingPortraitPack();
            !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        engine::Random::InitState(13);
    }

    // The sprite is a picture of the staged pack that decodes to a whole portrait.
    static void ExpectRealPortrait(const engine::Sprite& sprite, const std::string& who) {
        // A failed ASSERT leaves only this helper, so the caller still goes on to the next
        // portrait.
        ASSERT_EQ(sprite.kind, engine::Sprite::Kind::Picture) << who;
        // weakly_canonical accepts a file that does not exist, so a wrong path fails the
        // comparison and does not throw. Comparing the parent means the file must lie directly in
        // the pack's folder.
        EXPECT_EQ(std::filesystem::weakly_canonical(sprite.path).parent_path(),
                  std::filesystem::canonical(testing::GameAssets::StagedPortraits()))
            << who << ": " << sprite.path;
        // The owner frees the surface on each way out, the early return of a failed ASSERT
        // included.
        const std::unique_ptr<SDL_Surface, SurfaceDeleter> picture(IMG_Load(sprite.path.c_str()));
        ASSERT_NE(picture, nullptr) << who << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, 310) << who;
        EXPECT_EQ(picture->h, 310) << who;
    }

    // The question's portrait, or each answer's for a portrait question.
    static void ExpectRealPortraits(const GamePlayer& player) {
        const KSVGameSceneController& controller = *player.controller();
        const KSVQuizEntry& entry = *player.state().GetCurrentQuizEntry();
        if (entry.typeQuiz == KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT) {
            ExpectRealPortrait(controller.mainQuestionImage->sprite(),
                               player.state().GetCorrectPerson()->name);
            return;
        }
        // Compared first, because a dictionary with too few toggles would make the loop below pass
        // with portraits unchecked.
        ASSERT_EQ(player.state().currentEntryQuizDict->size(), entry.peopleList.size());
        for (const auto& [toggle, person] : *player.state().currentEntryQuizDict) {
            const engine::Image* picture = KSVGameSceneController::GetPortraitImage(*toggle);
            ASSERT_NE(picture, nullptr) << person->name;
            ExpectRealPortrait(picture->sprite(), person->name);
        }
    }
};

TEST_P(RealPortraitGames, EveryQuestionShowsRealPortraitsToTheEnd) {
    const PortraitGame& game = GetParam();
    GamePlayer player(QuizDatabase::Real);
    testing::StoreSettings(game.settings);
    ASSERT_TRUE(player.Start(game.request));
    ASSERT_EQ(player.state().QuizLength(), game.questions);

    // A set of ids, so a person asked twice is counted once: 50 questions pass only with 50
    // different correct persons.
    std::set<std::int32_t> asked;
    for (int question = 1; question <= game.questions; ++question) {
        SCOPED_TRACE(question);
        ExpectRealPortraits(player);
        asked.insert(player.state().GetCorrectPerson()->id);
        player.Answer(true);
        // The last answer ends the game, so 50 questions take 50 answers but 49 continues.
        if (question < game.questions) {
            player.Continue();
        }
    }
    EXPECT_EQ(player.state().result, KSVGameState::ResultState::STATE_WINNER_WITH_ALL_ANSWERS);
    EXPECT_EQ(asked.size(), static_cast<std::size_t>(game.questions));
    EXPECT_EQ(player.log.Count(engine::LogLevel::Warning, "Sprite is null"), 0);
    EXPECT_EQ(player.log.Count(engine::LogLevel::Warning, "cannot load picture"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Games, RealPortraitGames,
    ::testing::Values(PortraitGame{"Free50SixAnswersMixed",
                                   GameStart::Request::Free(),
                                   {.questions = PrefsValues::QuestionsNumber::FIFTY,
                                    .answers = PrefsValues::AnswersNumber::SIX,
                                    .type = PrefsValues::QuestionsType::MIXED},
                                   50},
                      PortraitGame{
                          "Level8", GameStart::Request::Level(LevelType::LEVEL_8), {}, 20}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kestrova
