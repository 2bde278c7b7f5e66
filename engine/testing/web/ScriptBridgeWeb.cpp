#include <emscripten.h>

#include <memory>
#include <string>

#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptBridge.h"
#include "engine/testing/ScriptRunner.h"

namespace engine::testing {

namespace {

std::unique_ptr<HeadlessDriver>& Driver() {
    static std::unique_ptr<HeadlessDriver> driver;
    return driver;
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    constexpr char HEX[] = "0123456789abcdef";
                    out += "\\u00";
                    out += HEX[(c >> 4) & 0xf];
                    out += HEX[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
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
    answer = std::string("{\"ok\":") + (result.ok ? "true" : "false") + ",\"output\":" +
             engine::testing::JsonString(result.ok ? result.output : result.failure) + "}";
    return answer.c_str();
}
