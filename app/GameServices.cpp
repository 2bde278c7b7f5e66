/*
 * Claims the data folder and, unless another copy holds it, opens the log and the preference store
 * there and makes that store the one PlayerPrefs uses. The destructor undoes this in an order that
 * keeps the store alive until PlayerPrefs has let go of it.
 */
#include "app/GameServices.h"

#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"

namespace Kestrova::App {

namespace {
constexpr const char* kLogFileName = "kestrova.log";
}  // namespace

GameServices::GameServices(const std::filesystem::path& dataDir) {
    if (!dataDir.empty()) {
        engine::Application::SetDataFolder(dataDir);
    }
    // Read back after SetDataFolder, so folder_ holds the folder in use whether it was given or is
    // the default.
    folder_ = engine::Application::dataFolder();
    std::string error;
    const engine::DataFolderLock::Outcome outcome =
        engine::DataFolderLock::Acquire(folder_, lock_, holder_, error);
    if (outcome == engine::DataFolderLock::Outcome::BUSY) {
        busy_ = true;
        return;
    }
    engine::Debug::StartLogFile(folder_ / kLogFileName);
    engine::Debug::Log("kestrova: data folder " + folder_.string());
    // The run goes on without a lock; the warning comes after StartLogFile so that the log is
    // already open for it.
    if (outcome == engine::DataFolderLock::Outcome::UNAVAILABLE) {
        engine::Debug::LogWarning(
            "kestrova: the data folder cannot be locked against a second "
            "copy of the game: " +
            error);
    }
    store_ = std::make_unique<engine::PreferenceStore>(folder_ /
                                                       engine::PreferenceStore::DEFAULT_FILE_NAME);
    // PlayerPrefs gets a bare pointer while store_ keeps ownership, hence the Use(nullptr) in the
    // destructor.
    engine::PlayerPrefs::Use(store_.get());
}

std::string GameServices::BusyMessage() const {
    return engine::Format(
        "Kestrova is already running on the data folder \"{0}\"{1}. Close it first, or start "
        "this one with another --data-dir.",
        folder_.string(), holder_.empty() ? std::string() : " (process " + holder_ + ")");
}

GameServices::~GameServices() {
    // A busy instance installed no store and no log, so there is nothing to undo.
    if (busy_) {
        return;
    }
    // Progress is flushed where it is written; this only keeps settings of a closed window.
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Use(nullptr);
    engine::Debug::SetLogFile({});
}

}  // namespace Kestrova::App
