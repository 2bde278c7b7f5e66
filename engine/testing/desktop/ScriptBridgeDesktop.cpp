#include "engine/testing/ScriptBridge.h"

namespace engine::testing {

// The desktop runs scripts from --script files through the headless driver.
void InstallScriptBridge(EngineHost& /*host*/) {}

}  // namespace engine::testing
