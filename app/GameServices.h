#pragma once

#include <filesystem>
#include <memory>

#include <string>

namespace engine {
class DataFolderLock;
class PreferenceStore;
}  // namespace engine

namespace Kestrova::App {

// The program's own process-wide services, set up before the engine starts and torn down after
// it: the writable data folder, the preference store on disk and the log file in that folder
// (a fresh one each run, the previous run's kept as kestrova.1.log). The folder's lock comes
// first: when another running copy holds it, nothing in the folder is touched (not even the
// log) and the program is to say so and end.
class GameServices {
public:
    // dataDir empty: the default data folder.
    explicit GameServices(const std::filesystem::path& dataDir);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // True when another running copy of the game owns the data folder.
    bool IsDataFolderBusy() const { return busy_; }
    // The line that tells so, naming the folder and the other process.
    std::string BusyMessage() const;

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::DataFolderLock> lock_;
    std::unique_ptr<engine::PreferenceStore> store_;
    bool busy_ = false;
    std::string holder_;
};

}  // namespace Kestrova::App
