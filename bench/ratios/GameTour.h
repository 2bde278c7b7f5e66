#pragma once
// The game in this process on the headless driver (or over a window), as a player goes through
// it: the start-up load to the main menu, the settings and statistics screens, a free game of
// five portrait questions with six answers, its summary and the summary details.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/testing/HeadlessDriver.h"

namespace KestrovaBench {

class GameTour {
public:
    // Called with each screen once it is shown and settled.
    using Visit = std::function<void(std::string_view screen)>;

    GameTour(int width, int height, bool inWindow = false);
    ~GameTour();
    bool started() const { return driver_ != nullptr; }
    engine::testing::HeadlessDriver& driver() { return *driver_; }

    // The whole tour; false (with the step on stderr) when a screen does not come.
    bool Run(const Visit& visit);
    // The most the renderer's kept textures held after any frame the tour stepped.
    std::size_t peakKeptTextureBytes() const { return peakKept_; }

private:
    void Step(int frames = 1);
    bool Shown(std::string_view scene, int maxFrames = 600);
    bool PlayGame(const Visit& visit);

    std::string dataDir_;
    std::unique_ptr<engine::testing::HeadlessDriver> driver_;
    std::size_t peakKept_ = 0;
};

}  // namespace KestrovaBench
