#pragma once
// A stand-in for the desktop opener that records every address it is handed, one per line,
// and opens nothing; installed for the object's life. Header-only: its users link the engine.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Application.h"
#include "tests/support/TempFolder.h"

namespace test_support {

class RecordingOpener {
public:
    RecordingOpener() {
        const std::filesystem::path script = folder.Write(
            "opener.sh", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + Log().string() + "'\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        engine::Application::SetUrlOpener(script.string());
    }
    ~RecordingOpener() { engine::Application::SetUrlOpener(""); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    // The addresses opened so far, waiting up to two seconds for `count` of them (the opener
    // runs as a process of its own).
    std::vector<std::string> Opened(std::size_t count = 1) const {
        std::vector<std::string> lines;
        for (int i = 0; i < 200; ++i) {
            lines = ReadLines();
            if (lines.size() >= count) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // a late extra one shows
        return ReadLines();
    }

    // The addresses opened up to now. An address of its own goes to the opener last and is
    // waited for: the game starts the opener at once, so what it opened comes before that one,
    // and a check that nothing was opened need not wait out the whole time.
    std::vector<std::string> OpenedUpToNow() const {
        const std::string marker = "test://recording-opener/up-to-now";
        engine::Application::OpenURL(marker);
        std::vector<std::string> lines;
        for (int i = 0; i < 500; ++i) {
            lines = ReadLines();
            if (std::find(lines.begin(), lines.end(), marker) != lines.end()) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // a late extra one shows
        lines = ReadLines();
        std::erase(lines, marker);
        return lines;
    }

private:
    std::filesystem::path Log() const { return folder.path() / "opened.txt"; }
    std::vector<std::string> ReadLines() const {
        std::ifstream in(Log());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    TempFolder folder;
};

}  // namespace test_support
