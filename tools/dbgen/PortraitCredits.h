#pragma once

#include <ostream>
#include <vector>

#include "tools/dbgen/PortraitFolder.h"
#include "tools/dbgen/PortraitManifest.h"
#include "tools/dbgen/SourceModel.h"

namespace Kestrova::DbGen {

// Credits belong to the picture: a person is in play exactly when the build ships its
// portrait and the pack's manifest gives that portrait a complete credit. Gives each such
// person its credit, fills the licence table with the licences in use (once each) and prints
// what the pack could not credit. A pack fault only keeps its picture out of play.
class PortraitCredits {
public:
    // folder: the build's portraits, or nullptr when the build ships none (every credited
    // person is then in play). Returns the activePerson flag of each of source.persons.
    static std::vector<bool> Apply(QuizSource& source, const PortraitManifest& manifest,
                                   const PortraitFolder* folder, std::ostream& out);
};

}  // namespace Kestrova::DbGen
