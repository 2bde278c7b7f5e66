/*
 * Exports a C function through which code outside the module runs one script line in the live game
 * and gets a JSON answer. InstallScriptBridge has to attach the driver first; until then each call
 * answers with a failure.
 */
#include <emscripten.h>

#include <memory>
#include <string>

#include "engine/sdk/AnalyticsLine.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptBridge.h"
#include "engine/testing/ScriptRunner.h"

namespace engine::testing {

namespace {

// Empty until the bridge is installed; installing again replaces the driver.
std::unique_ptr<HeadlessDriver>& Driver() {
    static std::unique_ptr<HeadlessDriver> driver;
    return driver;
}

}  // namespace

void InstallScriptBridge(EngineHost& host) {
    Driver() = HeadlessDriver::Attach(host);
}

}  // namespace engine::testing

// {"ok": bool, "output": "..."}: what the line printed, or why it failed. The text stays valid
// until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kestrova_run_line(const char* line) {
    static std::string answer;
    auto& driver = engine::testing::Driver();
    if (driver == nullptr) {
        answer = R"({"ok":false,"output":"the game has not started"})";
        return answer.c_str();
    }
    const engine::testing::LineResult result =
        engine::testing::RunScriptLine(*driver, line == nullptr ? "" : line);
    // Quote has to supply the surrounding quotation marks as well as the escaping, since none are
    // added here.
    answer = std::string("{\"ok\":") + (result.ok ? "true" : "false") + ",\"output\":" +
             engine::sdk::AnalyticsLine::Quote(result.ok ? result.output : result.failure) + "}";
    return answer.c_str();
}
