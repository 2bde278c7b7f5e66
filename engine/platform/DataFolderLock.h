#pragma once
// One running copy of the game owns a data folder: an advisory lock on "kestrova.lock" in it,
// which the kernel releases when the process ends in any way, so a kill never leaves the
// folder locked. Two copies writing one folder would each write the store whole and lose the
// other's progress.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/detail/FileDescriptor.h"

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "kestrova.lock";

    enum class Outcome {
        OWNED,       // this process holds the lock
        BUSY,        // another running process holds it
        UNAVAILABLE  // the lock file cannot be made (the folder is unusable or read-only)
    };

    // Tries once, without waiting. `holder` gets the other process's id when BUSY (empty when
    // unknown), `error` the reason when UNAVAILABLE.
    static Outcome Acquire(const std::filesystem::path& folder,
                           std::unique_ptr<DataFolderLock>& lock, std::string& holder,
                           std::string& error);

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(detail::FileDescriptor fd) : fd(std::move(fd)) {}

    detail::FileDescriptor fd;
};

}  // namespace engine
