#pragma once
// Finished games with given counts, for feeding the progress stores.

#include <cstdint>
#include <memory>

#include "core/KSVGameState.h"
#include "tests/core/CoreTestSupport.h"

namespace Kestrova::testing {

struct FinishedGame {
    LevelType level;  // LEVEL_UNDEFINED: a free game
    KSVGameState::ResultState result;
    std::int32_t correct;
    std::int32_t incorrect;
    std::int32_t without;  // questions never reached
    std::int32_t pointsWithBonuses;
};

// A game-over state: correct answers first, then wrong ones, then the questions not reached.
inline std::unique_ptr<KSVGameState> MakeFinishedState(const FinishedGame& game) {
    auto state = std::make_unique<KSVGameState>();
    if (game.level == LevelType::LEVEL_UNDEFINED) {
        state->rulesSet.gameType = GameType::NORMAL_FREE_GAME;
    } else {
        state->rulesSet.gameType = GameType::LEVEL_GAME;
        state->rulesSet.level = game.level;
    }
    state->quizList = MakeQuizList(game.correct + game.incorrect + game.without, 4);
    for (std::int32_t i = 0; i < game.correct + game.incorrect; ++i) {
        const KSVQuizEntry& entry = (*state->quizList)[static_cast<std::size_t>(i)];
        auto solution = std::make_shared<KSVQuizSolution>();
        solution->correctPerson = entry.peopleList.front();
        solution->userAnswerPerson =
            i < game.correct ? entry.peopleList.front() : entry.peopleList.back();
        state->userQuizAnswerList.push_back(solution);
    }
    state->playState = KSVGameState::PlayState::STATE_OVER;
    state->result = game.result;
    state->pointsWithBonuses = game.pointsWithBonuses;
    return state;
}

}  // namespace Kestrova::testing
