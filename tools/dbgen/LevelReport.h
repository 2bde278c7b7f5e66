#pragma once

#include <array>
#include <ostream>
#include <vector>

#include "tools/dbgen/Diagnostics.h"
#include "tools/dbgen/SourceModel.h"

namespace Kestrova::DbGen {

// What the game's levels 1 to 8 ask of their categories: level n draws its correct persons
// only from category n, its wrong answers from every active person.
struct LevelNeed {
    int level;
    int questions;
    int answers;
};

// Prints, per category, how many persons are active and what its level needs, so a content
// change that starves a level shows at build time. Shortfalls are warnings, or errors when
// strict (the content check); so is a category with fewer than LEVEL_MARGIN persons to spare,
// reported thin.
class LevelReport {
public:
    static constexpr std::array<LevelNeed, 8> LEVEL_NEEDS = {{{1, 5, 4},
                                                              {2, 5, 6},
                                                              {3, 10, 4},
                                                              {4, 10, 4},
                                                              {5, 10, 4},
                                                              {6, 15, 4},
                                                              {7, 15, 6},
                                                              {8, 20, 6}}};
    // Persons a category keeps beyond what its level asks, so one game does not use them all.
    static constexpr int LEVEL_MARGIN = 5;
    static constexpr int FREE_GAME_MAX_QUESTIONS = 50;
    static constexpr int MAX_ANSWERS = 6;

    static void Print(const QuizSource& source, const std::vector<bool>& active, bool strict,
                      std::ostream& out, Diagnostics& diagnostics);
};

}  // namespace Kestrova::DbGen
