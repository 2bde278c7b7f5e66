/*
 * Answers from the local disk, where nothing is ever fetched, so no file is awaited and the
 * arrival count stays at 0.
 */
#include <system_error>

#include "engine/platform/FileArrival.h"
#include "engine/platform/detail/FileIo.h"

namespace engine::platform {

bool FileExists(const std::filesystem::path& file) {
    // With an error code a failed lookup does not throw; it reads as false.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    return detail::RegularFilesIn(folder);
}

bool FileAwaited(const std::filesystem::path& /*file*/) {
    return false;
}

bool FileComing(const std::filesystem::path& /*file*/) {
    return false;
}

std::uint64_t FileArrivals() {
    return 0;
}

}  // namespace engine::platform
