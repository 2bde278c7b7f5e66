/*
 * Compares the active persons of each category with what the level of the same number asks, and
 * prints one line per category and a total. Print goes through the categories first, then through
 * LEVEL_NEEDS to find levels that have no category, and last checks that all active persons
 * together can fill one question. Shortfalls go to the diagnostics as well as to the report, and
 * strict decides there whether they count as errors.
 */
#include "tools/dbgen/LevelReport.h"

#include <algorithm>
#include <string>

namespace Kestrova::DbGen {

namespace {

struct Count {
    int persons = 0;
    int active = 0;
};

// active runs parallel to source.persons and must be as long. A category without persons gives 0
// of 0.
Count CountCategory(const QuizSource& source, const std::vector<bool>& active, int categoryId) {
    Count count;
    for (std::size_t i = 0; i < source.persons.size(); ++i) {
        if (source.persons[i].categoryId == categoryId) {
            ++count.persons;
            count.active += active[i] ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

void LevelReport::Print(const QuizSource& source, const std::vector<bool>& active, bool strict,
                        std::ostream& out, Diagnostics& diagnostics) {
    const int allActive = static_cast<int>(std::count(active.begin(), active.end(), true));
    for (const Category& category : source.categories) {
        const Count count = CountCategory(source, active, category.id);
        // Level and category are matched by number alone. A category with no entry in LEVEL_NEEDS
        // serves only free games and cannot fall short.
        const auto need = std::find_if(LEVEL_NEEDS.begin(), LEVEL_NEEDS.end(),
                                       [&](const LevelNeed& n) { return n.level == category.id; });
        std::string needs = "free games only";
        if (need != LEVEL_NEEDS.end()) {
            needs = "level " + std::to_string(need->level) + " asks " +
                    std::to_string(need->questions) + " questions of " +
                    std::to_string(need->answers) + " answers: ";
            // Level 3 asks 10 questions: 9 active persons leave -1 and read SHORT, 12 leave 2 and
            // read THIN, 15 leave 5 and read ok, because the margin itself is enough.
            const int spare = count.active - need->questions;
            needs += spare < 0              ? "SHORT"
                     : spare < LEVEL_MARGIN ? "THIN, " + std::to_string(spare) + " to spare"
                                            : "ok, " + std::to_string(spare) + " to spare";
            // A negative spare is left to the next check, so a category gets at most one of the
            // two faults.
            if (spare >= 0 && spare < LEVEL_MARGIN) {
                // A level drawing nearly all of its category repeats the same persons.
                diagnostics.Fault(strict, category.where, "id",
                                  "category " + std::to_string(category.id) + " has " +
                                      std::to_string(count.active) + " active persons, level " +
                                      std::to_string(need->level) + " asks " +
                                      std::to_string(need->questions) + ": keep " +
                                      std::to_string(LEVEL_MARGIN) + " more than it asks");
            }
            if (count.active < need->questions) {
                diagnostics.Fault(strict, category.where, "id",
                                  "category " + std::to_string(category.id) + " has " +
                                      std::to_string(count.active) + " active persons, level " +
                                      std::to_string(need->level) + " asks " +
                                      std::to_string(need->questions) + " questions");
            }
        }
        out << "category " << category.id << " \"" << category.name << "\": " << count.active
            << " of " << count.persons << " persons active; " << needs << "\n";
    }
    // The loop above sees only categories that exist, so a level whose category is absent from the
    // source has to be looked for from this side.
    for (const LevelNeed& need : LEVEL_NEEDS) {
        const bool present = std::any_of(source.categories.begin(), source.categories.end(),
                                         [&](const Category& c) { return c.id == need.level; });
        if (!present) {
            // The position is empty because no source row can be blamed for an absent category.
            diagnostics.Fault(strict, {}, "category",
                              "no category " + std::to_string(need.level) + " for level " +
                                  std::to_string(need.level));
        }
    }
    out << "all: " << allActive << " active of " << source.persons.size()
        << " persons; free games ask up to " << FREE_GAME_MAX_QUESTIONS << " questions of "
        << MAX_ANSWERS << " answers\n";
    // Wrong answers come from every active person, so this check uses the total: with 5 active
    // persons a question of 6 answers cannot be filled.
    if (allActive < MAX_ANSWERS) {
        diagnostics.Fault(strict, {}, "activePerson",
                          "only " + std::to_string(allActive) + " active persons, a question of " +
                              std::to_string(MAX_ANSWERS) + " answers needs " +
                              std::to_string(MAX_ANSWERS));
    }
}

}  // namespace Kestrova::DbGen
