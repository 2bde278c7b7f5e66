/*
 * Walks the games newest first and each game's answers last to first, so the first answer met for
 * a person is the latest one and alone decides whether that person is listed.
 */
#include "services/journal/ReviewList.h"

#include <algorithm>
#include <unordered_set>

namespace Kestrova {

std::vector<std::int32_t> ReviewList::MissedPersons(const std::vector<GameJournal::Game>& games,
                                                    const InPlay& inPlay, std::size_t maxPersons) {
    std::vector<std::int32_t> missed;
    std::unordered_set<std::int32_t> seen;  // the person's latest answer is read already
    for (const GameJournal::Game& game : games) {
        for (auto answer = game.answers.rbegin(); answer != game.answers.rend(); ++answer) {
            if (missed.size() >= maxPersons) {
                return missed;
            }
            // Noted before the answer is judged, so right answers count too: person 7 right in the
            // newest game and wrong in an older one is already in seen when the old miss comes up.
            if (answer->personId < 0 || !seen.insert(answer->personId).second) {
                continue;
            }
            if (answer->answerId != answer->personId && (!inPlay || inPlay(answer->personId))) {
                missed.push_back(answer->personId);
            }
        }
    }
    return missed;
}

}  // namespace Kestrova
