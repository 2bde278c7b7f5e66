#pragma once
// A game's result as a mark per question, shared by the daily record, the challenge link and
// the challenge summary so that all three say the same line.

#include <cstddef>
#include <string>
#include <vector>

namespace Kestrova {

class KSVGameState;

// One mark per question of `length`: right, or not (wrong, unanswered, or never reached because
// the player quit).
std::vector<bool> AnswerMarks(const KSVGameState& state, std::size_t length);

// "7/10 ✔✘✔…": the right answers out of the questions, then a mark per question.
std::string ResultLine(const std::vector<bool>& marks);

}  // namespace Kestrova
