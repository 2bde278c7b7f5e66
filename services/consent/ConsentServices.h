#pragma once
// Installs the consent side on the running engine: the consent manager and the tracking
// controller are placed with the first scene that loads while there is none, and every main
// menu that is built gets the consent dialog. Main thread only.

namespace Kestrova {

void InstallConsentServices();

}  // namespace Kestrova
