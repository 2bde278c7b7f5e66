#pragma once
// Installs the game journal on the game screen's hooks (every finished game is recorded in the
// data folder) and on the main menu's (the persons of a review game). Main thread only.

namespace Kestrova {

class JournalRecorder;

void InstallJournalServices();
void RemoveJournalServices();
// The recorder while installed, else null.
JournalRecorder* CurrentJournalRecorder();

}  // namespace Kestrova
