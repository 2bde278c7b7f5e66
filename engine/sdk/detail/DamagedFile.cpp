/*
 * Renames a damaged file out of the way and logs the outcome. BoardsFile calls it with its
 * connection closed and opens a new file at the old path only after a true result.
 */
#include "engine/sdk/detail/DamagedFile.h"

#include <system_error>

#include "engine/platform/DamagedFileName.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/detail/FileIo.h"

namespace engine::sdk::detail {

bool SetDamagedFileAside(std::string_view owner, const std::filesystem::path& file,
                         std::string_view reason) {
    const std::filesystem::path aside = engine::DamagedFileName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        Debug::LogError(Format("{0}: \"{1}\" is damaged ({2}) and could not be set aside ({3})",
                               owner, file.string(), reason, error.message()));
        return false;
    }
    // Moved only once the main file has gone, so a failed rename leaves the set together.
    MoveSqliteSidecars(file, aside);
    Debug::LogError(
        Format("{0}: \"{1}\" is damaged ({2}); it was set aside as \"{3}\" and a "
               "new one is started",
               owner, file.string(), reason, aside.string()));
    return true;
}

}  // namespace engine::sdk::detail
