#pragma once
// The driver's script commands for the page around the program: on the web, kestrova.run(line)
// in JavaScript runs one script line against the running game (web/ScriptBridgeWeb.cpp); the
// desktop has its --script files instead, and Install does nothing there.

namespace engine::testing {

class EngineHost;

// Makes the script commands callable on the running host (which must outlive the program).
void InstallScriptBridge(EngineHost& host);

}  // namespace engine::testing
