/*
 * Sets up the data folder, log file and preference store for as long as the object lives, and
 * takes the log and store out of use at its end.
 */
#include "app/GameServices.h"

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"

namespace Kestrova::App {

namespace {
constexpr const char* kLogFileName = "kestrova.log";
}  // namespace

GameServices::GameServices(const std::filesystem::path& dataDir) {
    if (!dataDir.empty()) {
        // Must come before dataFolder() is read, since the log and store paths are built from it.
        engine::Application::SetDataFolder(dataDir);
    }
    const std::filesystem::path folder = engine::Application::dataFolder();
    engine::Debug::StartLogFile(folder / kLogFileName);
    store_ = std::make_unique<engine::PreferenceStore>(folder /
                                                       engine::PreferenceStore::DEFAULT_FILE_NAME);
    engine::PlayerPrefs::Use(store_.get());
}

GameServices::~GameServices() {
    // Progress is flushed where it is written; this only keeps settings of a closed window.
    engine::PlayerPrefs::Save();
    // Comes after Save, which needs the store, and before store_ is destroyed.
    engine::PlayerPrefs::Use(nullptr);
    engine::Debug::SetLogFile({});
}

}  // namespace Kestrova::App
