#pragma once
// What the player answered to one question and what it earned. The game screen fills one per
// finished question and hands it to the game state, the round-over dialog and the summary, all
// through a shared pointer; once appended to the game state it no longer changes.

#include <cstdint>
#include <memory>

#include "core/KSVPerson.h"

namespace engine {
struct Sprite;
}

namespace Kestrova {

class KSVQuizSolution {
public:
    KSVQuizSolution() = default;
    KSVQuizSolution(const KSVQuizSolution&) = delete;
    KSVQuizSolution& operator=(const KSVQuizSolution&) = delete;

    std::shared_ptr<const engine::Sprite> correctSprite;  // portrait shown during the question
    KSVPersonPtr correctPerson;                           // null when the board had none
    KSVPersonPtr userAnswerPerson;                        // the empty person when unanswered
    std::int32_t points = 0;
    std::int32_t diamonds = 0;
};

using KSVQuizSolutionPtr = std::shared_ptr<const KSVQuizSolution>;

}  // namespace Kestrova
