/*
 * Turns a finished game's answers into one flag per question, and such flags into a line of text
 * with the score in front. The flags alone are enough for the line, so it can be rebuilt without
 * the game state.
 */
#include "core/ResultMarks.h"

#include <string_view>

#include "core/KSVGameState.h"
#include "engine/platform/Format.h"

namespace Kestrova {

namespace {

constexpr std::string_view RIGHT_MARK = "\xE2\x9C\x94";  // ✔
constexpr std::string_view WRONG_MARK = "\xE2\x9C\x98";  // ✘

}  // namespace

std::vector<bool> AnswerMarks(const KSVGameState& state, std::size_t length) {
    std::vector<bool> marks;
    marks.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        const KSVQuizSolutionPtr solution =
            i < state.userQuizAnswerList.size() ? state.userQuizAnswerList[i] : nullptr;
        // A question past the end of the list, a null solution or no chosen person counts as not
        // right.
        marks.push_back(solution && solution->userAnswerPerson &&
                        solution->userAnswerPerson->isCorrectAnswer);
    }
    return marks;
}

std::string ResultLine(const std::vector<bool>& marks) {
    std::size_t right = 0;
    std::string line;
    for (const bool mark : marks) {
        right += mark ? 1 : 0;
        line += mark ? RIGHT_MARK : WRONG_MARK;
    }
    return engine::Format("{0}/{1} {2}", right, marks.size(), line);
}

}  // namespace Kestrova
