#pragma once
// What must hold between the stored progress values whatever moment a game was stopped at:
// every game counted is a clear win, a normal win or a loss; no counter is negative; the best
// run of wins is at least the current one; a level is not won more often than it was started.

#include <string>
#include <vector>

namespace Kestrova {

class ProgressConsistency {
public:
    // One line per broken rule, read from the store PlayerPrefs uses; empty when all hold.
    static std::vector<std::string> Faults();
    // "games 12 = clear 3 + normal 4 + lost 5; ..." for a run's report.
    static std::string Summary();
};

}  // namespace Kestrova
