#pragma once
// A challenge between two players, carried by a link alone (no server): how the questions are
// drawn, the game's rules and the challenger's result. The friend who opens the link is asked
// the same questions in the same order: a daily game's by its seed (the daily draw), a free
// game's by its asked persons and their question kinds, with the wrong answers and their
// places drawn from the seed (FixedQuizDraw).

#include <cstdint>
#include <vector>

#include "core/KSVQuizEntry.h"
#include "core/PrefsValues.h"

namespace Kestrova {

struct Challenge {
    enum class Draw : std::uint8_t {
        SEEDED = 0,  // the daily draw of the seed
        LISTED = 1,  // the asked persons below, in order
    };
    struct Asked {
        std::int32_t id = 0;
        KSVQuizEntry::QuizType kind = KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT;
        bool operator==(const Asked&) const = default;
    };

    Draw draw = Draw::SEEDED;
    std::uint64_t seed = 0;
    PrefsValues::Timer timer = PrefsValues::Timer::THIRTY_SECONDS;
    PrefsValues::QuestionsNumber questions = PrefsValues::QuestionsNumber::TEN;
    PrefsValues::AnswersNumber answers = PrefsValues::AnswersNumber::FOUR;
    PrefsValues::QuestionsType questionType = PrefsValues::QuestionsType::MIXED;
    std::vector<Asked> asked;  // LISTED only, one per question
    // The challenger's result: points with bonuses and one mark per question (true: right).
    std::int32_t points = 0;
    std::vector<bool> marks;

    bool operator==(const Challenge&) const = default;
};

}  // namespace Kestrova
