#pragma once
// The questions of a challenge, from every active person: the daily draw of its seed, or its
// asked persons in order with their kinds, the wrong answers and their places drawn from the
// seed. Either way every player who opens the same link on the same content gets the same
// list. Pure: the caller reads the persons (on the quiz worker).

#include "core/Challenge.h"
#include "core/FixedQuizDraw.h"

namespace Kestrova {

class KSVGameState;

class ChallengeDraw {
public:
    static QuizList Questions(const Challenge& challenge,
                              const FixedQuizDraw::PeopleList& everyone);
    // The challenge a finished game hands on: the same draw for a daily or challenge game
    // (drawSeed, or the challenge answered), a free game's asked persons with a fresh seed,
    // and the game's rules and result.
    static Challenge FromGame(const KSVGameState& state, std::uint64_t freshSeed);
};

}  // namespace Kestrova
