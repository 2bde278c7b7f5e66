#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class PreferenceStore;
}

namespace Kestrova::App {

// The program's own process-wide services, set up before the engine starts and torn down after
// it: the writable data folder, the preference store on disk and the log file in that folder
// (a fresh one each run, the previous run's kept as kestrova.1.log).
class GameServices {
public:
    // dataDir empty: the default data folder.
    explicit GameServices(const std::filesystem::path& dataDir);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

private:
    std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace Kestrova::App
